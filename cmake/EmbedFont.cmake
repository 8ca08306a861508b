# Turns an 8x16 PSF font (PSF1 or PSF2, optionally gzipped) and the table of
# the letters it lacks (src/display/ExtraGlyphs.txt, or GLYPHS) into a C++
# source that holds both files' bytes and reads them at compile time with
# src/display/PsfFont.h and ExtraGlyphs.h; the checks and the messages for a
# bad file are there and in font_data.cpp.in, none here.
# Run as: cmake -DINPUT=font.psf[.gz] -DOUTPUT=font_data.cpp [-DGLYPHS=table.txt] -P EmbedFont.cmake
# The leading space keeps CMake from wrapping the message, so that it stays one line.
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR " mishen: font ${INPUT}: not found (Debian: apt-get install console-data)")
endif()
get_filename_component(outdir "${OUTPUT}" DIRECTORY)
set(raw "${INPUT}")
if(INPUT MATCHES "\\.gz$")
  set(raw "${outdir}/font.psf")
  execute_process(COMMAND gzip -dc "${INPUT}" OUTPUT_FILE "${raw}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR " mishen: font ${INPUT}: cannot be decompressed")
  endif()
endif()

if(NOT GLYPHS)
  get_filename_component(GLYPHS "${CMAKE_CURRENT_LIST_DIR}/../src/display/ExtraGlyphs.txt" ABSOLUTE)
endif()
if(NOT EXISTS "${GLYPHS}")
  message(FATAL_ERROR " mishen: glyphs ${GLYPHS}: not found")
endif()

# A file's bytes as the lines of a C++ initialiser, sixteen a line; VAR_count gets their number.
function(embed_bytes file var)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR count "${digits} / 2")
  string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "\n" "\n    " bytes "    ${bytes}")
  string(REGEX REPLACE "\n    $" "\n" bytes "${bytes}")
  set(${var} "${bytes}" PARENT_SCOPE)
  set(${var}_count ${count} PARENT_SCOPE)
endfunction()

# A file name as it stands in a C++ string literal.
function(literal_name file var)
  string(REPLACE "\\" "\\\\" name "${file}")
  string(REPLACE "\"" "\\\"" name "${name}")
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

embed_bytes("${raw}" bytes)
set(byteCount ${bytes_count})
embed_bytes("${GLYPHS}" glyphBytes)
set(glyphByteCount ${glyphBytes_count})
literal_name("${INPUT}" name)
literal_name("${GLYPHS}" glyphsName)
configure_file("${CMAKE_CURRENT_LIST_DIR}/font_data.cpp.in" "${OUTPUT}" @ONLY)
