# Installing Pairwick as a desktop program, and its Debian package.
#
#   cmake --install build --prefix P    P/bin/pairwick, the menu entry, the icons, the AppStream
#                                       metadata and the manual page under P/share
#   cpack --config build/CPackConfig.cmake
#                                       pairwick_<version>_amd64.deb, installed under /usr
#
# The program keeps its files in the folder it is started in; nothing is installed for it to
# read at run time, so an installed tree can be moved to any prefix.

include(GNUInstallDirs)

set(PAIRWICK_DATA ${CMAKE_SOURCE_DIR}/data)
set(PAIRWICK_APP_ID io.github.pairwick.Pairwick)
set(PAIRWICK_HOMEPAGE "https://github.com/pairwick/pairwick" CACHE STRING
  "Homepage written into the Debian package")
set(PAIRWICK_MAINTAINER "Pairwick developers <pairwick@users.noreply.github.com>" CACHE STRING
  "Maintainer field of the Debian package")

install(TARGETS pairwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
else()
  install(FILES ${PAIRWICK_DATA}/pairwick.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
add_custom_target(pairwick_data ALL DEPENDS ${pairwick_generated})
