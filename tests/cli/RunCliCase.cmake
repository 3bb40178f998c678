# One case of the batch tool, run as a CTest test in script mode:
#
#   cmake -DCLI=... -DFIXTURES=... -DWORK=... -DARGS=a|b -DEXIT=n
#         [-DCOPY=f|g] [-DINI=f] [-DSTDOUT=f] [-DSTDERR=f] [-DCOMPARE=out=expected|...]
#         [-DABSENT=f|g] -P RunCliCase.cmake
#
# WORK is emptied, the fixtures in COPY are copied into it (a fixture's subfolders
# come along), ZONEMAP_INI names WORK/Zonemap.ini (a copy of INI when given), and the
# tool runs with ARGS, in which @WORK@ stands for the work folder. Then the exit status
# must be EXIT, standard output and error must equal the fixtures STDOUT and STDERR
# (with @WORK@ for the work folder), every COMPARE pair (a file in WORK, a fixture)
# must match byte for byte, no file of ABSENT may exist in WORK, and the settings file
# must be as it was.

cmake_minimum_required(VERSION 3.25)

foreach(var CLI FIXTURES WORK ARGS EXIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunCliCase.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

string(REPLACE "|" ";" copies "${COPY}")
foreach(fixture IN LISTS copies)
  get_filename_component(folder "${fixture}" DIRECTORY)
  file(COPY "${FIXTURES}/${fixture}" DESTINATION "${WORK}/${folder}")
endforeach()

set(ini "${WORK}/Zonemap.ini")
if(INI)
  file(COPY_FILE "${FIXTURES}/${INI}" "${ini}")
endif()

string(REPLACE "@WORK@" "${WORK}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "ZONEMAP_INI=${ini}" "${CLI}" ${args}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_FILE "${WORK}/stdout.txt"
  ERROR_FILE "${WORK}/stderr.txt")

set(failures "")

if(NOT status STREQUAL EXIT)
  file(READ "${WORK}/stderr.txt" err)
  string(APPEND failures "exit status ${status}, expected ${EXIT}; standard error:\n${err}\n")
endif()

find_program(DIFF diff)

# Compares a file of WORK with a fixture; placeholders replaced when asked.
function(expect_same actual expected placeholders)
  set(wanted "${expected}")
  if(placeholders)
    file(READ "${FIXTURES}/${expected}" text)
    string(REPLACE "@WORK@" "${WORK}" text "${text}")
    set(wanted "${WORK}/${expected}.wanted")
    get_filename_component(folder "${wanted}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${wanted}" "${text}")
  else()
    set(wanted "${FIXTURES}/${expected}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${actual}" "${wanted}"
                  RESULT_VARIABLE differs)
  if(differs)
    set(shown "")
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u "${wanted}" "${WORK}/${actual}" OUTPUT_VARIABLE shown)
    endif()
    set(failures "${failures}${actual} differs from ${expected}\n${shown}\n" PARENT_SCOPE)
  endif()
endfunction()

if(STDOUT)
  expect_same(stdout.txt "${STDOUT}" ON)
else()
  file(SIZE "${WORK}/stdout.txt" size)
  if(NOT size EQUAL 0)
    file(READ "${WORK}/stdout.txt" out)
    string(APPEND failures "unexpected standard output:\n${out}\n")
  endif()
endif()

if(STDERR)
  expect_same(stderr.txt "${STDERR}" ON)
else()
  file(SIZE "${WORK}/stderr.txt" size)
  if(NOT size EQUAL 0)
    file(READ "${WORK}/stderr.txt" err)
    string(APPEND failures "unexpected standard error:\n${err}\n")
  endif()
endif()

string(REPLACE "|" ";" pairs "${COMPARE}")
foreach(pair IN LISTS pairs)
  string(FIND "${pair}" "=" at)
  string(SUBSTRING "${pair}" 0 ${at} actual)
  math(EXPR after "${at} + 1")
  string(SUBSTRING "${pair}" ${after} -1 expected)
  if(NOT EXISTS "${WORK}/${actual}")
    string(APPEND failures "${actual} was not written\n")
  else()
    expect_same("${actual}" "${expected}" OFF)
  endif()
endforeach()

string(REPLACE "|" ";" absent "${ABSENT}")
foreach(file IN LISTS absent)
  if(EXISTS "${WORK}/${file}")
    string(APPEND failures "${file} was written\n")
  endif()
endforeach()

# The batch tool reads the settings and never writes them.
if(INI)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ini}" "${FIXTURES}/${INI}"
                  RESULT_VARIABLE changed)
  if(changed)
    string(APPEND failures "the settings file was changed\n")
  endif()
elseif(EXISTS "${ini}")
  string(APPEND failures "a settings file was written\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
