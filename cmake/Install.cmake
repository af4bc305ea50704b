# SPDX-License-Identifier: GPL-3.0-or-later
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
  # The program carries the smaller sizes as its own window icon, for a build that is not
  # installed; an installed one finds the same icon in the desktop's icon theme first.
  set(pairwick_icon_resources)
  foreach(size 16 22 24 32 48 64 128)
    list(APPEND pairwick_icon_resources ${CMAKE_BINARY_DIR}/icons/${size}x${size}/pairwick.png)
  endforeach()
  qt_add_resources(pairwick_core pairwick_icons
    PREFIX /icons
    BASE ${CMAKE_BINARY_DIR}/icons
    FILES ${pairwick_icon_resources})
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
# Building the program builds what installing it takes (scripts/run builds only the program,
# and cpack installs everything).
add_dependencies(pairwick pairwick_data)
