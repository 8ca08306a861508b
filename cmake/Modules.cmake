# Helpers shared by the folders: a library of one folder of src/ (or of some of
# its sources) that carries the project's options and shows its users the
# headers of its own folder only. They include them as "FOLDER/Name.h"
# ("display/Display.h", "platform/sdl/SdlKeys.h"); the headers of any other
# folder come only with the library of that folder, linked: an include that
# points past the libraries a target links does not compile.
#
#   mishen_library(NAME FOLDER SOURCES...)   the sources given (relative to src/)
#   mishen_module(NAME FOLDER [MORE...])     every .cpp of the folder, and more
function(mishen_library name folder)
  add_library(${name} STATIC ${ARGN})
  # The folder reached under its own name from an include root of its own.
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC mishen_options)
endfunction()

function(mishen_module name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  mishen_library(${name} ${folder} ${sources} ${ARGN})
endfunction()
