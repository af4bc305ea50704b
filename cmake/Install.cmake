# Installing Pairwick as a desktop program, and its Debian package.
#
#   cmake --install build --prefix P    P/bin/pairwick and its menu launcher P/bin/pairwick-menu,
#                                       the menu entry, the icons, the AppStream metadata, the
#                                       manual page, and the help file and sound cues under
#                                       P/share/pairwick
#   cpack --config build/CPackConfig.cmake
#                                       pairwick_<version>_amd64.deb, installed under /usr
#
# The program keeps its files in the folder it is started in (the menu launcher starts it in
# a Pairwick folder of the documents folder). The help file and the cues are found there first
# and then under the XDG data folders, so an installed tree can be moved to any prefix that
# $XDG_DATA_DIRS names.

include(GNUInstallDirs)

set(PAIRWICK_DATA ${CMAKE_SOURCE_DIR}/data)
set(PAIRWICK_APP_ID io.github.pairwick.Pairwick)
set(PAIRWICK_HOMEPAGE "https://github.com/pairwick/pairwick" CACHE STRING
  "Homepage written into the Debian package")
set(PAIRWICK_MAINTAINER "Pairwick developers <pairwick@users.noreply.github.com>" CACHE STRING
  "Maintainer field of the Debian package")

install(TARGETS pairwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PAIRWICK_DATA}/pairwick-menu DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PAIRWICK_DATA}/help.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/pairwick)
install(FILES ${PAIRWICK_DATA}/pairwick.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PAIRWICK_DATA}/${PAIRWICK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PAIRWICK_DATA}/icons/pairwick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Fixed-size icons are rendered from the one drawing, so they never drift from it.
set(PAIRWICK_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(PAIRWICK_RSVG_CONVERT rsvg-convert)
set(pairwick_generated)
if(PAIRWICK_RSVG_CONVERT)
  foreach(size IN LISTS PAIRWICK_ICON_SIZES)
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(OUTPUT ${dir}/pairwick.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${PAIRWICK_RSVG_CONVERT} --width=${size} --height=${size} --format=png
              --output=${dir}/pairwick.png ${PAIRWICK_DATA}/icons/pairwick.svg
      DEPENDS ${PAIRWICK_DATA}/icons/pairwick.svg
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND pairwick_generated ${dir}/pairwick.png)
    install(FILES ${dir}/pairwick.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (Debian librsvg2-bin) not found: only the scalable icon "
                  "is installed. scripts/install-deps installs it.")
endif()

# Debian keeps manual pages compressed; -n leaves the name and time out, so the
# package is the same from one build to the next.
find_program(PAIRWICK_GZIP gzip)
if(PAIRWICK_GZIP)
  set(man ${CMAKE_BINARY_DIR}/man/pairwick.1.gz)
  add_custom_command(OUTPUT ${man}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "${PAIRWICK_GZIP} -9n -c \"$1\" > \"$2\"" sh
            ${PAIRWICK_DATA}/pairwick.1 ${man}
    DEPENDS ${PAIRWICK_DATA}/pairwick.1
    VERBATIM)
  list(APPEND pairwick_generated ${man})
  install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(PAIRWICK_MAN_SUFFIX .gz)
else()
  install(FILES ${PAIRWICK_DATA}/pairwick.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(PAIRWICK_MAN_SUFFIX "")
endif()
# The sound cues are made from code at build time (data/sounds/MakeCues.cpp).
add_executable(make-cues ${PAIRWICK_DATA}/sounds/MakeCues.cpp)
set(PAIRWICK_CUES ${CMAKE_BINARY_DIR}/sounds/intro.wav ${CMAKE_BINARY_DIR}/sounds/zump.wav
  ${CMAKE_BINARY_DIR}/sounds/camera.wav)
add_custom_command(OUTPUT ${PAIRWICK_CUES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sounds
  COMMAND make-cues ${CMAKE_BINARY_DIR}/sounds
  DEPENDS make-cues
  COMMENT "Making the sound cues"
  VERBATIM)
list(APPEND pairwick_generated ${PAIRWICK_CUES})
install(FILES ${PAIRWICK_CUES} DESTINATION ${CMAKE_INSTALL_DATADIR}/pairwick/sounds)

# The launcher is another command in bin/; its manual page is the program's.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
file(CREATE_LINK pairwick.1${PAIRWICK_MAN_SUFFIX} ${CMAKE_BINARY_DIR}/man/pairwick-menu.1${PAIRWICK_MAN_SUFFIX}
  SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/man/pairwick-menu.1${PAIRWICK_MAN_SUFFIX}
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(pairwick_data ALL DEPENDS ${pairwick_generated})

# ---- Debian package --------------------------------------------------------------------------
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
started from the desktop menu, that is the home folder.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAIRWICK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PAIRWICK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What the program needs at run time that no linked library names: the X11 platform plugin,
# the free fonts the design's families are mapped onto, and xdg-open for opening the saved
# files.
set(PAIRWICK_RUNTIME_DEPENDS
  "qt6-qpa-plugins"
  "fonts-dejavu-core"
  "fonts-liberation2 | fonts-liberation"
  "fonts-croscore"
  "fonts-ebgaramond"
  "fonts-inter"
  "xdg-utils")
find_program(PAIRWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAIRWICK_DPKG_SHLIBDEPS)
  # dpkg-shlibdeps adds the linked libraries (Qt, the audio library, the C++ runtime) with
  # their minimum versions.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(PREPEND PAIRWICK_RUNTIME_DEPENDS
    "libqt6widgets6 (>= 6.4)" "libqt6gui6 (>= 6.4)" "libqt6core6 (>= 6.4)")
  if(TARGET PkgConfig::SDL2MIXER)
    list(APPEND PAIRWICK_RUNTIME_DEPENDS "libsdl2-mixer-2.0-0")
  endif()
endif()
list(JOIN PAIRWICK_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
