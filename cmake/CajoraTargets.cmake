# Shared by the main build and the fuzz build.

# The warning flags of every target of ours, in one place: link cajora_warnings PRIVATE.
if(NOT TARGET cajora_warnings)
  add_library(cajora_warnings INTERFACE)
  target_compile_options(cajora_warnings INTERFACE -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor)
endif()

# Publishes the library's own folder, and only it, under the include path "<folder>/Header.h"
# (or "<prefix>/<folder>/Header.h" when a prefix is given, for the parts of a library split into
# sub-folders). Each library gets an include root of its own that holds a single link to its
# source folder, so a library can include only the headers of libraries it links: a header of a
# higher layer fails to build instead of compiling by accident.
function(cajora_include_root target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${target}")
  set(parent "${root}")
  if(ARGC GREATER 1)
    set(parent "${root}/${ARGV1}")
  endif()
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${parent}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${parent}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
