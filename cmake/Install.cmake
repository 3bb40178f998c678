# Installation and packaging. `cmake --install` puts, under the prefix:
#
#   bin/zonemap, bin/zonemap-cli                      the editor and the batch tool
#   share/zonemap/help/en, share/zonemap/help/ru     the help pages (the editor looks for
#                                                     them in <exe dir>/../share/zonemap/help)
#   share/zonemap/examples/demo                      the demo page and project with pictures
#   share/icons/hicolor/<size>/apps/zonemap.png, share/icons/hicolor/scalable/apps/zonemap.svg
#   share/applications/org.zonemap.Zonemap.desktop   the desktop's menu entry
#   share/metainfo/org.zonemap.Zonemap.metainfo.xml  what software centres list
#   share/mime/packages/zonemap.xml                  the type of .zon project files
#   share/man/man1/zonemap.1.gz, zonemap-cli.1.gz    the manual pages
#   share/doc/zonemap/copyright, changelog.gz        the licence and the history
#
# `cpack -G DEB` in the build folder makes a Debian package of the same files under /usr.
# Included from the top-level CMakeLists.txt after every target is defined.

include(GNUInstallDirs)

set(ZONEMAP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zonemap)
set(ZONEMAP_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(ZONEMAP_VERSION ${PROJECT_VERSION})

# Addresses are those the program says about itself.
file(READ ${PROJECT_SOURCE_DIR}/src/core/shell/Product.h ZONEMAP_PRODUCT_H)
foreach(field HomePageAddress ContactAddress)
  string(REGEX MATCH "${field} = \"([^\"]*)\"" ZONEMAP_MATCH "${ZONEMAP_PRODUCT_H}")
  set(ZONEMAP_${field} "${CMAKE_MATCH_1}")
endforeach()
set(ZONEMAP_HOME_PAGE ${ZONEMAP_HomePageAddress})

# The release date is that of the changelog's newest entry, which must be for the
# program's version: a new version begins with a new entry there.
set(ZONEMAP_CHANGELOG ${ZONEMAP_RESOURCES}/debian/changelog)
file(STRINGS ${ZONEMAP_CHANGELOG} ZONEMAP_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT ZONEMAP_CHANGELOG_HEAD MATCHES "^zonemap \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog: the newest entry is not for version "
                      "${PROJECT_VERSION}: ${ZONEMAP_CHANGELOG_HEAD}")
endif()
file(STRINGS ${ZONEMAP_CHANGELOG} ZONEMAP_CHANGELOG_SIGNED REGEX "^ -- " LIMIT_COUNT 1)
if(NOT ZONEMAP_CHANGELOG_SIGNED MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "resources/debian/changelog: the newest entry has no date")
endif()
set(ZONEMAP_DAY ${CMAKE_MATCH_1})
set(ZONEMAP_YEAR ${CMAKE_MATCH_3})
set(ZONEMAP_MONTH_NAMES Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND ZONEMAP_MONTH_NAMES ${CMAKE_MATCH_2} ZONEMAP_MONTH)
math(EXPR ZONEMAP_MONTH "${ZONEMAP_MONTH} + 1")
foreach(part ZONEMAP_MONTH ZONEMAP_DAY)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(ZONEMAP_RELEASE_DATE ${ZONEMAP_YEAR}-${ZONEMAP_MONTH}-${ZONEMAP_DAY})

# Files made from the resources with the version and the date, and the compressed copies
# a distribution ships (gzip -n: no name or time inside, so a rebuild gives the same bytes).
set(ZONEMAP_MADE ${PROJECT_BINARY_DIR}/resources)
configure_file(${ZONEMAP_RESOURCES}/metainfo/org.zonemap.Zonemap.metainfo.xml.in
               ${ZONEMAP_MADE}/org.zonemap.Zonemap.metainfo.xml @ONLY)
set(ZONEMAP_GZIPPED)
foreach(page zonemap zonemap-cli)
  configure_file(${ZONEMAP_RESOURCES}/man/${page}.1.in ${ZONEMAP_MADE}/${page}.1 @ONLY)
  list(APPEND ZONEMAP_GZIPPED ${ZONEMAP_MADE}/${page}.1)
endforeach()
configure_file(${ZONEMAP_CHANGELOG} ${ZONEMAP_MADE}/changelog COPYONLY)
list(APPEND ZONEMAP_GZIPPED ${ZONEMAP_MADE}/changelog)
set(ZONEMAP_GZIP_OUTPUTS)
foreach(file IN LISTS ZONEMAP_GZIPPED)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND gzip -9 -n -c ${file} > ${file}.gz
                     DEPENDS ${file} VERBATIM)
  list(APPEND ZONEMAP_GZIP_OUTPUTS ${file}.gz)
endforeach()
add_custom_target(zonemap_packaged_docs ALL DEPENDS ${ZONEMAP_GZIP_OUTPUTS})

if(TARGET zonemap-cli)
  install(TARGETS zonemap-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ZONEMAP_MADE}/zonemap-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${ZONEMAP_RESOURCES}/debian/copyright ${ZONEMAP_MADE}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zonemap)

# The editor's own files; bin/zonemap itself is installed by src/app/.
if(TARGET zonemap)
  install(FILES ${ZONEMAP_MADE}/zonemap.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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

  set(ZONEMAP_ICONS ${ZONEMAP_RESOURCES}/icons)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${ZONEMAP_ICONS}/png/zonemap-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zonemap.png)
  endforeach()
  install(FILES ${ZONEMAP_ICONS}/zonemap.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${ZONEMAP_RESOURCES}/desktop/org.zonemap.Zonemap.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ZONEMAP_MADE}/org.zonemap.Zonemap.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ZONEMAP_RESOURCES}/mime/zonemap.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

  if(ZONEMAP_BUILD_TESTS)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
  endif()
endif()

# --- The Debian package ----------------------------------------------------------------
set(CPACK_PACKAGE_NAME zonemap)
set(CPACK_PACKAGE_VENDOR "The Zonemap team")
set(CPACK_PACKAGE_VERSION ${ZONEMAP_VERSION})
set(CPACK_PACKAGE_CONTACT "The Zonemap team <${ZONEMAP_ContactAddress}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZONEMAP_HomePageAddress})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for client-side HTML image maps")
# One string: the lines become the package's long description, each with a blank in
# front, so that they stay under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zonemap opens an HTML page or a Zonemap project, lets you draw rectangles,\n"
    "circles and polygons over its pictures and give each area its AREA\n"
    "attributes, organises areas in layers, places them with guidelines, cuts a\n"
    "large picture into linked tiles, and writes the page back with its MAP\n"
    "blocks. Help in English and Russian, a demo page and the batch tool\n"
    "zonemap-cli are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Files 0644 and folders 0755 whatever the builder's umask, control files as dpkg wants.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
find_program(ZONEMAP_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZONEMAP_DPKG_SHLIBDEPS)
  # The libraries the programs link, with the versions they need, found by dpkg.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libgif7, libjpeg62-turbo, libpng16-16, libwebp7, libwebpdemux2, libstdc++6, libc6")
endif()

include(CPack)
