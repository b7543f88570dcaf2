# Runs the layout checker as shop staff would and compares what it says with what is expected.
#   TOOL      the cajora-script executable
#   DIR       the folder it runs in, so the file names it prints are the ones given
#   ARGS      its arguments, separated by blanks
#   EXIT      the exit status it must give
#   EXPECTED  a file holding its exact standard output; none: it must print nothing there
#   ERROR     a regular expression its standard error must match; none: it must be empty
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${TOOL}" ${arguments}
                WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
set(expected_output "")
if(EXPECTED)
  file(READ "${DIR}/${EXPECTED}" expected_output)
endif()
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
if(NOT output STREQUAL expected_output)
  message(FATAL_ERROR "stdout:\n${output}\nexpected:\n${expected_output}")
endif()
if(ERROR)
  if(NOT errors MATCHES "${ERROR}")
    message(FATAL_ERROR "stderr:\n${errors}\ndoes not match: ${ERROR}")
  endif()
elseif(NOT errors STREQUAL "")
  message(FATAL_ERROR "unexpected stderr:\n${errors}")
endif()
