# Helpers shared by the folders: a library that sees the headers under src/ and
# carries the project's options, of the given sources or of the .cpp files of one folder.
function(mishen_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC mishen_options)
endfunction()

function(mishen_module name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  mishen_library(${name} ${sources} ${ARGN})
endfunction()
