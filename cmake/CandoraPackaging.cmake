# SPDX-License-Identifier: GPL-3.0-or-later
# Installing (`cmake --install build --prefix P`, `make install`) and the Debian packages of
# `make package`. The programs go to P/bin with their manual pages; what they only read to
# P/share/candora, found from the executable; the desktop entry, icons and metainfo where desktops
# look for them. Nothing of the user's is installed: the program keeps the score history, the
# settings and the indicator files in the user's own folders, and removing a package leaves them.
#
# Two packages: `candora` with the programs (architecture-dependent), and `candora-data` with
# what is the same on every machine (the sample, pictures, sounds, help, translations).
include(GNUInstallDirs)

set(CANDORA_MAINTAINER "Candora developers <candora@candora.github.io>"
    CACHE STRING "The packages' maintainer, as \"Name <address>\"")

# The release's date is the newest section's of CHANGELOG.md, the one record of releases.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md candora_newest REGEX "^## " LIMIT_COUNT 1)
if(NOT candora_newest MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
  message(FATAL_ERROR "CHANGELOG.md: the newest section should begin \"## VERSION (YYYY-MM-DD)\"")
endif()
set(CANDORA_RELEASE_DATE ${CMAKE_MATCH_2})
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(WARNING "CHANGELOG.md's newest section is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

# The manual pages, the changelog and the copyright in the form Debian installs them: compressed
# without a time stamp, so that two builds give the same package.
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
set(candora_man_pages)
foreach(page candora candora-data)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${doc_dir}/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${doc_dir}/${page}.1.gz
                     COMMAND gzip -9nkf ${doc_dir}/${page}.1
                     DEPENDS ${doc_dir}/${page}.1
                     VERBATIM)
  list(APPEND candora_man_pages ${doc_dir}/${page}.1.gz)
endforeach()
add_custom_command(OUTPUT ${doc_dir}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${doc_dir}/changelog
                           -DPACKAGE=candora -DMAINTAINER=${CANDORA_MAINTAINER}
                           -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
                   COMMAND gzip -9nf ${doc_dir}/changelog
                   DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
                   VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${doc_dir}/copyright @ONLY)
add_custom_target(candora_docs ALL DEPENDS ${candora_man_pages} ${doc_dir}/changelog.gz)
add_dependencies(candora_program candora_docs)

install(TARGETS candora candora-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${candora_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES data/desktop/candora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES data/desktop/io.github.candora.Candora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)
foreach(size 48 256)
  install(FILES ${CANDORA_BIN_DIR}/image/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME candora.png COMPONENT program)
endforeach()
install(DIRECTORY ${CANDORA_BIN_DIR}/etc ${CANDORA_BIN_DIR}/ohlc ${CANDORA_BIN_DIR}/image ${CANDORA_BIN_DIR}/sound
                  ${CANDORA_BIN_DIR}/help
        DESTINATION ${CMAKE_INSTALL_DATADIR}/candora COMPONENT data)
# Each package carries the copyright and the changelog in its own folder, as Debian asks.
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/candora
        COMPONENT program)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/candora-data
        COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME candora)
set(CPACK_PACKAGE_VENDOR "Candora")
set(CPACK_PACKAGE_CONTACT "${CANDORA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME candora)
# The libraries the programs link are found by dpkg-shlibdeps; what they load at run time is named.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "candora-data (= ${PROJECT_VERSION}), qt6-qpa-plugins, fonts-ipafont-gothic, fonts-dejavu-core")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "Practise reading foreign-exchange charts
Candora is a practice quiz for reading foreign-exchange candle charts. A
test has twenty sessions; each shows twenty historical bars of the chosen
currency pair and time scale and asks where the price will be 10, 20, 30
or 40 bars later.

The answer is LONG, SHORT or STAY. The chart then shows what happened, the
trade is priced in yen net of the spread, and every test goes into a score
history with its score board, where an Edge view tells luck from skill,
and a review that shows each session again.

It comes with a sample of seven dollar pairs built from real daily rates
of 1999 to 2024, and imports one-minute or longer bars from CSV files
(candora-data). Its windows and built-in help are in Japanese and English.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME candora-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "Practise reading foreign-exchange charts - data
Candora is a practice quiz for reading foreign-exchange candle charts.

This package holds what is the same on every machine: the sample price
files of seven dollar pairs built from the Federal Reserve's daily rates
of 1999 to 2024, the yen conversion table, pictures, sounds, the help in
Japanese and English, and the translations.")
include(CPack)
