# Installation and packaging. `cmake --install` puts, under the prefix:
#
#   bin/zonemap, bin/zonemap-cli                      the editor and the batch tool
#   share/zonemap/help/en, share/zonemap/help/ru     the help pages (the editor looks for
#                                                     them in <exe dir>/../share/zonemap/help)
#   share/zonemap/examples/demo                      the demo page and project with pictures
#   share/icons/hicolor/<size>/apps/zonemap.png, share/icons/hicolor/scalable/apps/zonemap.svg
#   share/applications/zonemap.desktop               the desktop's menu entry
#   share/mime/packages/zonemap.xml                  the type of .zon project files
#
# `cpack -G DEB` in the build folder makes a Debian package of the same files under /usr.
# Included from the top-level CMakeLists.txt after every target is defined.

include(GNUInstallDirs)

set(ZONEMAP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zonemap)

if(TARGET zonemap-cli)
  install(TARGETS zonemap-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The editor's own files; bin/zonemap itself is installed by src/app/.
if(TARGET zonemap)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/en ${PROJECT_SOURCE_DIR}/help/ru
          DESTINATION ${ZONEMAP_DATA_DIR}/help)

  # Named one by one: cutting the demo's maps writes part files beside the pictures,
  # and those are not part of the demo.
  install(FILES
            ${PROJECT_SOURCE_DIR}/examples/demo/index.html
            ${PROJECT_SOURCE_DIR}/examples/demo/landscape.gif
            ${PROJECT_SOURCE_DIR}/examples/demo/demo.zon
            ${PROJECT_SOURCE_DIR}/examples/demo/village.gif
          DESTINATION ${ZONEMAP_DATA_DIR}/examples/demo)

  set(ZONEMAP_ICONS ${PROJECT_SOURCE_DIR}/resources/icons)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${ZONEMAP_ICONS}/png/zonemap-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zonemap.png)
  endforeach()
  install(FILES ${ZONEMAP_ICONS}/zonemap.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/zonemap.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/mime/zonemap.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

  if(ZONEMAP_BUILD_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/install/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
  endif()
endif()

# --- The Debian package ----------------------------------------------------------------
# Name, version and addresses are those the program says about itself.
file(READ ${PROJECT_SOURCE_DIR}/src/core/shell/Product.h ZONEMAP_PRODUCT_H)
foreach(field ProductVersion HomePageAddress ContactAddress)
  string(REGEX MATCH "${field} = \"([^\"]*)\"" ZONEMAP_MATCH "${ZONEMAP_PRODUCT_H}")
  set(ZONEMAP_${field} "${CMAKE_MATCH_1}")
endforeach()

set(CPACK_PACKAGE_NAME zonemap)
set(CPACK_PACKAGE_VENDOR "The Zonemap team")
set(CPACK_PACKAGE_VERSION ${ZONEMAP_ProductVersion})
set(CPACK_PACKAGE_CONTACT "The Zonemap team <${ZONEMAP_ContactAddress}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZONEMAP_HomePageAddress})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for client-side HTML image maps")
# One string: the lines become the package's long description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zonemap opens an HTML page or a Zonemap project, lets you draw rectangles, circles\n"
    "and polygons over its pictures and give each area its AREA attributes, organises\n"
    "areas in layers, places them with guidelines, cuts a large picture into linked\n"
    "GIF tiles, and writes the page back with its MAP blocks. Help in English and\n"
    "Russian, a demo page and the batch tool zonemap-cli are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(ZONEMAP_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZONEMAP_DPKG_SHLIBDEPS)
  # The libraries the programs link, with the versions they need, found by dpkg.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libgif7, libjpeg62-turbo, libpng16-16, libwebp7, libwebpdemux2, libstdc++6, libc6")
endif()

include(CPack)
