# cmake -DBUILD_DIR=... -DPREFIX=... -DCHECK=... -DVERSION=... -P InstallTest.cmake
#
# Installs BUILD_DIR into a new folder named after PREFIX (made by mktemp, so that two test
# runs on one build do not share it) and checks what an installed copy needs. The folder is
# removed when every check passed and kept for a look when one failed.

include(${CMAKE_CURRENT_LIST_DIR}/TestSteps.cmake)

make_work_folder(PREFIX)
run(installed ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(demo ${PREFIX}/share/zonemap/examples/demo)
set(expected
    bin/zonemap
    bin/zonemap-cli
    share/zonemap/help/en/contents.html
    share/zonemap/help/en/main-window.html
    share/zonemap/help/ru/contents.html
    share/zonemap/help/ru/main-window.html
    share/zonemap/examples/demo/index.html
    share/zonemap/examples/demo/landscape.gif
    share/zonemap/examples/demo/demo.zon
    share/zonemap/examples/demo/village.gif
    share/icons/hicolor/scalable/apps/zonemap.svg
    share/applications/org.zonemap.Zonemap.desktop
    share/metainfo/org.zonemap.Zonemap.metainfo.xml
    share/mime/packages/zonemap.xml
    share/man/man1/zonemap.1.gz
    share/man/man1/zonemap-cli.1.gz
    share/doc/zonemap/copyright
    share/doc/zonemap/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zonemap.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/org.zonemap.Zonemap.desktop desktop)
foreach(line "Exec=zonemap %f" "Icon=zonemap" "MimeType=application/x-zonemap-project;")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    fail("the desktop entry lacks ${line}")
  endif()
endforeach()

# The programs answer without a window.
run(version ${PREFIX}/bin/zonemap --version)
if(NOT version STREQUAL "Zonemap ${VERSION}\n")
  fail("zonemap --version printed: ${version}")
endif()
run(usage ${PREFIX}/bin/zonemap --help)
if(NOT usage MATCHES "^Usage: zonemap \\[FILE\\]")
  fail("zonemap --help printed: ${usage}")
endif()
run(listing ${PREFIX}/bin/zonemap-cli list ${demo}/demo.zon)
foreach(map "map \"landscape\" picture=\"landscape.gif\" size=400x300"
            "map \"village\" picture=\"village.gif\" size=320x200")
  string(FIND "${listing}" "${map}" at)
  if(at EQUAL -1)
    fail("zonemap-cli list of the installed demo lacks ${map}:\n${listing}")
  endif()
endforeach()

# The settings of these runs stay inside the prefix.
set(ENV{ZONEMAP_INI} ${PREFIX}/Zonemap.ini)
set(ENV{QT_QPA_PLATFORM} offscreen)

# From the prefix's bin folder the check program sees what the installed editor sees.
file(COPY ${CHECK} DESTINATION ${PREFIX}/bin)
get_filename_component(check ${CHECK} NAME)
run(checked ${PREFIX}/bin/${check} ${demo}/demo.zon)

# The installed editor starts on the installed demo and keeps running until stopped.
execute_process(COMMAND ${PREFIX}/bin/zonemap ${demo}/demo.zon
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 4)
if(NOT status MATCHES "timeout")
  fail("the installed zonemap ended by itself (${status}):\n${output}${errors}")
endif()

file(REMOVE_RECURSE ${PREFIX})
