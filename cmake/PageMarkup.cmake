# Writes a page's markup as the site serves it (the lesson's index.html, and
# answers.html): @MISHEN_FAVICON@ becomes the data: URL that mishen_icon made,
# so the page stays one file of markup, and @MISHEN_CONTENT_POLICY@ the page's
# Content-Security-Policy, which allows its one inline script and its one
# style sheet by their SHA-256 hashes (computed here, from the markup as
# written) and nothing else inline.
# Run as: cmake -DINPUT=index.html -DURL=favicon.url -DOUTPUT=site/index.html
#               -DSINGLE_FILE=ON|OFF [-DOFFLINE=ON] -P PageMarkup.cmake
# OFFLINE: the page has a manifest and registers a service worker, both of
# its own folder.
cmake_minimum_required(VERSION 3.20)  # @VAR@ is plain text in the script itself

# The base64 form of bytes given in hexadecimal, as hash sources are written.
function(base64_from_hex hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(result "")
  set(at 0)
  while(at LESS length)
    math(EXPR left "${length} - ${at}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${at} ${left} group)
    math(EXPR bytes "${left} / 2")
    while(left LESS 6)
      string(APPEND group "0")
      math(EXPR left "${left} + 1")
    endwhile()
    math(EXPR value "0x${group}")
    # bytes + 1 digits, the rest of the four padding.
    math(EXPR lowest "18 - 6 * ${bytes}")
    foreach(shift 18 12 6 0)
      if(shift GREATER_EQUAL lowest)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 digit)
        string(APPEND result "${digit}")
      else()
        string(APPEND result "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The 'sha256-...' source of the text between the first `open` and the next
# `close` in the page.
function(hash_source page open close out)
  string(FIND "${page}" "${open}" begin)
  if(begin LESS 0)
    message(FATAL_ERROR "${INPUT} has no ${open}")
  endif()
  string(LENGTH "${open}" skip)
  math(EXPR begin "${begin} + ${skip}")
  string(SUBSTRING "${page}" ${begin} -1 rest)
  string(FIND "${rest}" "${close}" end)
  string(SUBSTRING "${rest}" 0 ${end} text)
  string(SHA256 digest "${text}")
  base64_from_hex("${digest}" encoded)
  set(${out} "'sha256-${encoded}'" PARENT_SCOPE)
endfunction()

file(READ "${URL}" MISHEN_FAVICON)
string(STRIP "${MISHEN_FAVICON}" MISHEN_FAVICON)
if(NOT MISHEN_FAVICON MATCHES "^data:image/png;base64,[A-Za-z0-9+/=]+$")
  message(FATAL_ERROR "${URL} does not hold a PNG data: URL")
endif()
file(READ "${INPUT}" page)
foreach(placeholder MISHEN_FAVICON MISHEN_CONTENT_POLICY)
  string(FIND "${page}" "@${placeholder}@" at)
  if(at LESS 0)
    message(FATAL_ERROR "${INPUT} has no @${placeholder}@ to replace")
  endif()
endforeach()
string(REPLACE "@MISHEN_FAVICON@" "${MISHEN_FAVICON}" page "${page}")

hash_source("${page}" "<script>" "</script>" script_hash)
hash_source("${page}" "<style>" "</style>" style_hash)
# The page's script file (mishen.js, answers.js), and the WebAssembly it
# compiles; the favicon; nothing fetched but the WebAssembly: mishen.wasm, or
# when the script carries it the data: URL that it first tries to compile as
# it streams in.
set(policy "default-src 'none'; script-src 'self' ${script_hash} 'wasm-unsafe-eval'; style-src 'self' ${style_hash}")
string(APPEND policy "; img-src data:; base-uri 'none'; form-action 'self'")
if(SINGLE_FILE)
  string(APPEND policy "; connect-src data:")
else()
  string(APPEND policy "; connect-src 'self'")
endif()
if(OFFLINE)
  # The manifest's icons load as images do.
  string(REPLACE "img-src data:" "img-src 'self' data:" policy "${policy}")
  string(APPEND policy "; manifest-src 'self'; worker-src 'self'")
endif()
string(REPLACE "@MISHEN_CONTENT_POLICY@" "${policy}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
