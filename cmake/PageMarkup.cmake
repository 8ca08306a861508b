# Writes the page with its favicon: @MISHEN_FAVICON@ in the markup becomes
# the data: URL that mishen_icon made, so the page stays one file of markup.
# Run as: cmake -DINPUT=index.html -DURL=favicon.url -DOUTPUT=site/index.html -P FaviconPage.cmake
cmake_minimum_required(VERSION 3.20)  # @VAR@ is plain text in the script itself
file(READ "${URL}" MISHEN_FAVICON)
string(STRIP "${MISHEN_FAVICON}" MISHEN_FAVICON)
if(NOT MISHEN_FAVICON MATCHES "^data:image/png;base64,[A-Za-z0-9+/=]+$")
  message(FATAL_ERROR "${URL} does not hold a PNG data: URL")
endif()
file(READ "${INPUT}" page)
string(FIND "${page}" "@MISHEN_FAVICON@" at)
if(at LESS 0)
  message(FATAL_ERROR "${INPUT} has no @MISHEN_FAVICON@ to replace")
endif()
string(REPLACE "@MISHEN_FAVICON@" "${MISHEN_FAVICON}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
