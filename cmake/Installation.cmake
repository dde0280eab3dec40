# Installation and packaging of Bataille navale.
#
# The top-level list installs the program into bin/, resources/ installs the
# help archives and the disclaimer pictures into share/quelmor/.  This file
# adds what a desktop needs (the menu entry, the icons in the hicolor theme,
# the AppStream metadata) and the Debian package made by CPack:
#
#   cmake -S . -B build -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build -j2
#   cmake --install build --prefix /tmp/essai     # or:
#   (cd build && cpack)                           # quelmor_<version>_<arch>.deb
#
# Every destination is relative to the install prefix, so the data folder
# always ends up in <prefix>/share/quelmor, beside <prefix>/bin/quelmor.

set(QUELMOR_ID "fr.quelmor.Quelmor")
set(QUELMOR_MAINTENEUR "${QUELMOR_AUTEUR} <quelmor@localhost>"
  CACHE STRING "Maintainer of the Debian package, as: Name <e-mail>")

if(QUELMOR_GUI)
  set(QUELMOR_BUREAU ${PROJECT_SOURCE_DIR}/resources/desktop)

  string(REPLACE "&" "&amp;" QUELMOR_AUTEUR_XML "${QUELMOR_AUTEUR}")
  string(REPLACE "<" "&lt;" QUELMOR_AUTEUR_XML "${QUELMOR_AUTEUR_XML}")
  string(REPLACE ">" "&gt;" QUELMOR_AUTEUR_XML "${QUELMOR_AUTEUR_XML}")
  configure_file(${QUELMOR_BUREAU}/${QUELMOR_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${QUELMOR_ID}.metainfo.xml @ONLY)

  install(FILES ${QUELMOR_BUREAU}/quelmor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/${QUELMOR_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${QUELMOR_BUREAU}/quelmor.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(taille 48 128)
    install(FILES ${QUELMOR_BUREAU}/quelmor-${taille}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
      RENAME quelmor.png)
  endforeach()

  # The desktop entry and the metadata follow their formats (checked only
  # where the checkers are installed: desktop-file-utils, appstream).
  if(QUELMOR_TESTS)
    find_program(QUELMOR_DESKTOP_FILE_VALIDATE desktop-file-validate)
    if(QUELMOR_DESKTOP_FILE_VALIDATE)
      add_test(NAME quelmor_entree_bureau
        COMMAND ${QUELMOR_DESKTOP_FILE_VALIDATE} ${QUELMOR_BUREAU}/quelmor.desktop)
    endif()
    find_program(QUELMOR_APPSTREAMCLI appstreamcli)
    if(QUELMOR_APPSTREAMCLI)
      add_test(NAME quelmor_metainfo
        COMMAND ${QUELMOR_APPSTREAMCLI} validate --no-net
                ${CMAKE_BINARY_DIR}/${QUELMOR_ID}.metainfo.xml)
    endif()
  endif()
endif()

# ---- Debian package -----------------------------------------------------------
set(CPACK_PACKAGE_NAME quelmor)
set(CPACK_PACKAGE_VENDOR "${QUELMOR_AUTEUR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUELMOR_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Battleships against a computer that learns your habits")
# (one line of the package's long description per line here)
set(CPACK_PACKAGE_DESCRIPTION
"Bataille navale is a Battleship game in French, English and Spanish.
The computer rates every fleet by how packed it is and how much of it
lies on the edge of the grid, learns which kinds of fleet win or lose
for each player, and uses it to lay out its own ships and to hunt for
yours. Your answers to its shots are checked against each other, so
lies are caught. Grids of 5, 10 or 12 squares; straight, bent or
free-shaped ships; computer-against-computer games and 100-game series.")
if(NOT CPACK_GENERATOR)
  set(CPACK_GENERATOR DEB)
endif()
# The package installs where the program was built to look for its data.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "Debian package prefix: ${CMAKE_INSTALL_PREFIX} "
                 "(configure with -DCMAKE_INSTALL_PREFIX=/usr for a regular package)")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUELMOR_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(QUELMOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUELMOR_DPKG_SHLIBDEPS)
  # the wxWidgets, C and C++ libraries the program links with, with the
  # versions the build used
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libwxgtk3.2-1 (>= 3.2.2), libwxbase3.2-1 (>= 3.2.2), libcairo2, libglib2.0-0, libsqlite3-0")
endif()
# The help window's own controls in French and Spanish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wx3.2-i18n")
include(CPack)
