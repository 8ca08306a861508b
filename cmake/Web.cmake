# The browser build. Under Emscripten the project builds the core and the page
# only: no SDL window, no tests, benchmarks or tools (they need the host's
# libraries). A native build is not affected.
if(NOT EMSCRIPTEN)
  return()
endif()

foreach(option MISHEN_BUILD_SDL MISHEN_BUILD_TESTS MISHEN_BUILD_BENCH MISHEN_BUILD_TOOLS MISHEN_FUZZ
               MISHEN_SANITIZE)
  set_property(CACHE ${option} PROPERTY VALUE OFF)
  set(${option} OFF)
endforeach()

# The page's C++ library has only the experimental coroutine header, which
# its compiler takes with a warning that it will go.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# em++ runs node scripts at link time that need acorn, which Debian keeps in
# its own module folder; node does not look there unless told.
set(MISHEN_WEB_NODE_PATH "/usr/share/nodejs" CACHE PATH "Folder of the node modules em++ needs (acorn)")
if(MISHEN_WEB_NODE_PATH)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${MISHEN_WEB_NODE_PATH}")
endif()
