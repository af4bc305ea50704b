# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags for every target, taken from dpkg-buildflags with all hardening
# features on: fortified C library functions, the stack protector, read-only relocations
# (relro) and immediate binding (bindnow). The build type keeps choosing -O and -g.
#
# Left out of the sanitizer and fuzzing builds, whose instrumentation does its own checks.

option(PAIRWICK_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(PAIRWICK_DPKG_BUILDFLAGS dpkg-buildflags)

if(PAIRWICK_HARDENING AND PAIRWICK_DPKG_BUILDFLAGS AND NOT PAIRWICK_SANITIZE AND NOT PAIRWICK_FUZZ)
  function(pairwick_buildflags variable out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${PAIRWICK_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()

  pairwick_buildflags(CPPFLAGS cppflags)
  pairwick_buildflags(CXXFLAGS cxxflags)
  pairwick_buildflags(LDFLAGS ldflags)
  # Optimisation and debug information stay with the build type (and source paths as they
  # are, for the debugger); the fortified functions
  # need the optimiser, so a Debug build goes without them.
  list(FILTER cxxflags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
  foreach(flag IN LISTS cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_options(${cxxflags})
  add_link_options(${ldflags})
  message(STATUS "Hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
endif()
