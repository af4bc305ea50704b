# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of what cmake/Install.cmake installs:
#
#   cpack --config build/CPackConfig.cmake     pairwick_<version>_amd64.deb, installed under /usr
#
# Built as Debian expects it (lintian checks it in CI): the machine-readable copyright file and
# the changelog in /usr/share/doc/pairwick (changelog.gz: the package is Debian-native, its
# version the project's own), a stripped program built with the hardening
# flags (cmake/Hardening.cmake), its debug symbols left out.

# /usr/share/doc/pairwick: the licence summary and the changelog, compressed without name or
# time so that the package is the same from one build to the next.
set(pairwick_doc ${CMAKE_BINARY_DIR}/doc)
configure_file(${PAIRWICK_DATA}/copyright.in ${pairwick_doc}/copyright @ONLY)
configure_file(${PAIRWICK_DATA}/changelog.in ${pairwick_doc}/changelog @ONLY)
find_program(PAIRWICK_GZIP gzip REQUIRED)
execute_process(COMMAND ${PAIRWICK_GZIP} -9n -c ${pairwick_doc}/changelog
  OUTPUT_FILE ${pairwick_doc}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${pairwick_doc}/copyright ${pairwick_doc}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pairwick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairwick)
set(CPACK_PACKAGE_VENDOR "Pairwick developers")
set(CPACK_PACKAGE_CONTACT "${PAIRWICK_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PAIRWICK_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "knock-out cup draws, lottery numbers and league fixtures")
set(CPACK_PACKAGE_DESCRIPTION
"Pairwick is a small desktop tool for the fixture secretary of a sports club
or league. It draws 4 to 128 numbers without repetition into the slots of a
knock-out round and lists the matches, draws six lottery numbers out of 49
and keeps their history, and lists the weekly pairings of a round-robin
league of 8 to 16 teams on a notice board for printing.

It keeps its results in plain text files in the folder it is started in;
started from the desktop menu, that is the folder Pairwick in the user's
documents folder.")
# The program is stripped; its debug symbols stay out of the package.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAIRWICK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PAIRWICK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What the program needs at run time that no linked library names: the X11 platform plugin,
# the free fonts the design's families are mapped onto, xdg-open for opening the saved files,
# and the audio library, which the program loads with its first sound.
set(PAIRWICK_RUNTIME_DEPENDS
  "qt6-qpa-plugins"
  "fonts-dejavu-core"
  "fonts-liberation2 | fonts-liberation"
  "fonts-croscore"
  "fonts-ebgaramond"
  "fonts-inter"
  "xdg-utils")
if(TARGET PkgConfig::SDL2MIXER)
  list(APPEND PAIRWICK_RUNTIME_DEPENDS "libsdl2-mixer-2.0-0")
endif()
find_program(PAIRWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAIRWICK_DPKG_SHLIBDEPS)
  # dpkg-shlibdeps adds the linked libraries (Qt, the C++ runtime) with their minimum
  # versions.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(PREPEND PAIRWICK_RUNTIME_DEPENDS
    "libqt6widgets6 (>= 6.4)" "libqt6gui6 (>= 6.4)" "libqt6core6 (>= 6.4)")
endif()
list(JOIN PAIRWICK_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# In a Wayland session Qt runs natively with its Wayland plugin, through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
