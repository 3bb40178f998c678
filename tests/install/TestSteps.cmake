# The steps the install and package tests are made of; included by their scripts.

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

# Runs the command; stores its standard output in the variable out and fails unless the
# exit status is 0.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command}: ${status}\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Makes a new folder named after the path in the variable folder (mktemp, so that two
# test runs on one build do not share it) and puts its path there.
function(make_work_folder folder)
  get_filename_component(parent ${${folder}} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  run(made mktemp -d ${${folder}}-XXXXXXXX)
  string(STRIP "${made}" made)
  set(${folder} ${made} PARENT_SCOPE)
endfunction()
