# cmake -DBUILD_DIR=... -DWORK=... -DVERSION=... -P PackageTest.cmake
#
# Makes the Debian package of BUILD_DIR in a new folder named after WORK and checks it as
# a distribution would: what the package says of itself, its copyright file, lintian
# (no error, no warning) and the software-centre entry with appstreamcli. lintian and
# appstreamcli are run when they are installed (CI installs them); without them the
# checks of this script alone are made. The folder is removed when every check passed.

include(${CMAKE_CURRENT_LIST_DIR}/TestSteps.cmake)

make_work_folder(WORK)
run(packed ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK})
file(GLOB deb ${WORK}/zonemap_${VERSION}_*.deb)
list(LENGTH deb made)
if(NOT made EQUAL 1)
  fail("cpack made no package zonemap_${VERSION}:\n${packed}")
endif()

# The control fields: the program's version, a long description a terminal shows whole.
run(version dpkg-deb --field ${deb} Version)
string(STRIP "${version}" version)
if(NOT version STREQUAL VERSION)
  fail("the package's version is ${version}, the program's ${VERSION}")
endif()
run(description dpkg-deb --field ${deb} Description)
string(REPLACE "\n" ";" lines "${description}")
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  if(length GREATER_EQUAL 80)
    fail("a description line of ${length} characters: ${line}")
  endif()
endforeach()

set(root ${WORK}/root)
run(unpacked dpkg-deb --extract ${deb} ${root})
file(STRINGS ${root}/usr/share/doc/zonemap/copyright format LIMIT_COUNT 1)
if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  fail("the copyright file is not in the machine-readable format: ${format}")
endif()
set(metainfo ${root}/usr/share/metainfo/org.zonemap.Zonemap.metainfo.xml)
file(READ ${metainfo} entry)
if(NOT entry MATCHES "<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"/>")
  fail("the software-centre entry names no release ${VERSION}")
endif()

find_program(LINTIAN lintian)
if(LINTIAN)
  # lintian says on standard error that it runs as root; the tags go to standard output.
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${deb}
                  RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE errors
                  TIMEOUT 300)
  if(NOT status EQUAL 0 OR tags MATCHES "(^|\n)[EW]: ")
    fail("lintian (${status}):\n${tags}${errors}")
  endif()
  message(STATUS "lintian: no error, no warning")
else()
  message(STATUS "lintian is not installed: not run")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  # The entry alone, and with the desktop entry and the icons it refers to.
  run(valid ${APPSTREAMCLI} validate --no-net ${metainfo})
  run(valid_tree ${APPSTREAMCLI} validate-tree --no-net ${root})
  message(STATUS "appstreamcli: ${valid}${valid_tree}")
else()
  message(STATUS "appstreamcli is not installed: not run")
endif()

file(REMOVE_RECURSE ${WORK})
