# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Release builds carry the hardening Debian builds its packages with: fortified libc calls,
# a stack protector, format checks, full RELRO with immediate binding, and on x86-64
# control-flow protection. Where dpkg-buildflags exists it names the flags, as those that
# hardening=+all adds to a build without hardening; elsewhere the presets name the same set.
# Debug builds (the sanitizer build among them) go without: _FORTIFY_SOURCE needs
# optimisation. The flags are ELF ones, so a Windows build goes without too. A packager whose
# own tooling adds the flags turns ZUV_HARDENING off.
option(ZUV_HARDENING "Harden release builds" ON)
if(WIN32 OR NOT ZUV_HARDENING)
    return()
endif()

set(ZUV_HARDENING_COMPILE_OPTIONS "" CACHE STRING
    "Hardening compile flags where dpkg-buildflags does not exist")
set(ZUV_HARDENING_LINK_OPTIONS "" CACHE STRING
    "Hardening link flags where dpkg-buildflags does not exist")

find_program(ZUV_DPKG_BUILDFLAGS dpkg-buildflags)

# Sets out to dpkg-buildflags' value of a variable with the given hardening features.
function(dpkg_buildflags out hardening variable)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${hardening}
                ${ZUV_DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Sets out to the flags that hardening=+all adds to the variables' values.
function(debian_hardening_flags out)
    set(added "")
    foreach(variable IN LISTS ARGN)
        dpkg_buildflags(hardened +all ${variable})
        dpkg_buildflags(plain -all ${variable})
        foreach(flag IN LISTS hardened)
            if(NOT flag IN_LIST plain)
                list(APPEND added ${flag})
            endif()
        endforeach()
    endforeach()
    set(${out} ${added} PARENT_SCOPE)
endfunction()

if(ZUV_DPKG_BUILDFLAGS)
    debian_hardening_flags(compile_flags CPPFLAGS CXXFLAGS)
    debian_hardening_flags(link_flags LDFLAGS)
else()
    set(compile_flags ${ZUV_HARDENING_COMPILE_OPTIONS})
    set(link_flags ${ZUV_HARDENING_LINK_OPTIONS})
endif()
# Control-flow protection on x86-64, which Debian 13's flags carry (hardening-check there asks
# for it) and Debian 12's predate, though its compiler has it too: added where the compiler
# takes it, so the same build comes out with dpkg-buildflags or without.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$"
   AND NOT "-fcf-protection" IN_LIST compile_flags)
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection ZUV_HAS_CF_PROTECTION)
    if(ZUV_HAS_CF_PROTECTION)
        list(APPEND compile_flags -fcf-protection)
    endif()
endif()
string(JOIN " " shown ${compile_flags} ${link_flags})
message(STATUS "Hardening for release builds: ${shown}")

set(release_configs Release,RelWithDebInfo,MinSizeRel)
add_compile_options("$<$<CONFIG:${release_configs}>:${compile_flags}>")
add_link_options("$<$<CONFIG:${release_configs}>:${link_flags}>")
