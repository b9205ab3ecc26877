# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a user needs: `make run` and `make test`. Each installs what it is missing first:
# `run` only what the program needs, `test` the test framework too, `bench` the benchmark tools too,
# `fuzz` clang with libFuzzer.
PRESET ?= default
# Extra cache settings for the configure step, e.g. CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# as continuous integration builds.
CMAKE_ARGS ?=
# Compiler cache entries name files relative to the checkout, so every clone of the project shares them.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true
BUILD  := build

.PHONY: all configure build run test bench fuzz install package clean

all: build

configure:
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run:
	@bash tools/install-deps.sh run
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset $(PRESET) --target candora_program
	@cd $(BUILD)/bin && ./candora

test:
	@bash tools/install-deps.sh test
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset $(PRESET)
	@ctest --preset $(PRESET)

bench:
	@bash tools/install-deps.sh bench
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset $(PRESET)
	@bash bench/run.sh $(BUILD)

# Installs the programs and their data under PREFIX (bin/, share/candora, the desktop entry, icons
# and metainfo, manual pages); `make package` makes the Debian packages of the same in build/:
# candora (the programs) and candora-data (architecture all: the sample, pictures, sounds, help).
PREFIX ?= /usr/local
install:
	@bash tools/install-deps.sh run
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset $(PRESET) --target candora_program
	@cmake --install $(BUILD) --prefix $(PREFIX)

package:
	@bash tools/install-deps.sh run
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null
	@cmake --build --preset $(PRESET) --target candora_program
	@cd $(BUILD) && cpack -G DEB

# Each fuzz target for FUZZ_SECONDS under libFuzzer with the address and undefined-behaviour
# sanitizers (clang); the committed corpus is the start and is never changed.
FUZZ_SECONDS ?= 60
fuzz:
	@bash tools/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Removes the builds but keeps the score history and settings that older versions kept in
# build/bin/user (this version keeps them in your own folders, see README).
clean:
	@if [ -d $(BUILD)/bin/user ]; then rm -rf .user-kept && mv $(BUILD)/bin/user .user-kept; fi
	@rm -rf $(BUILD) build-debug build-fuzz
	@if [ -d .user-kept ]; then mkdir -p $(BUILD)/bin && mv .user-kept $(BUILD)/bin/user; fi
