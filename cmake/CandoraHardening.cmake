# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds are hardened as Debian hardens its own packages: checked string and memory
# functions, canaries on every frame with arrays, and relocations read-only and bound at start.
# Debug builds keep their plain code for the debugger and the sanitizers.
set(candora_release $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options($<${candora_release}:-U_FORTIFY_SOURCE> $<${candora_release}:-D_FORTIFY_SOURCE=2>
                    $<${candora_release}:-fstack-protector-strong>)
add_link_options($<${candora_release}:LINKER:-z,relro,-z,now>)
