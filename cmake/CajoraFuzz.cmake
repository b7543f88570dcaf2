# What every libFuzzer project under fuzz/ shares: C++23 built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the warning flags of the main build. Include it right after
# project(); scripts/fuzz.sh builds the projects, the normal build never does.
set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang (libFuzzer); set CXX=clang++-16")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CajoraTargets.cmake)

# libstdc++ 12 only offers <expected> when __cpp_concepts >= 202002L. Clang 16 implements what that
# value stands for (P0848, conditionally trivial special members) but still reports 201907L, so
# state the value here. This applies to the fuzz build only; clang 14 and 15 lack P0848 and cannot
# build it.
add_compile_options(-U__cpp_concepts -D__cpp_concepts=202002L)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g -O1)
add_link_options(-fsanitize=address,undefined)

set(CAJORA_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)

# A fuzz target: its sources, linked with libFuzzer's main and our warning flags.
function(cajora_fuzz_target target)
  add_executable(${target} ${ARGN})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE cajora_warnings)
endfunction()
