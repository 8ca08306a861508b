# Turns an 8x16 PSF font (PSF1 or PSF2, optionally gzipped) into a C++ source
# that holds the file's bytes and reads them at compile time with
# src/display/PsfFont.h; the checks and the messages for a bad font are there
# and in font_data.cpp.in, none here.
# Run as: cmake -DINPUT=font.psf[.gz] -DOUTPUT=font_data.cpp -P EmbedFont.cmake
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

file(READ "${raw}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR byteCount "${digits} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPLACE "\n" "\n    " bytes "    ${bytes}")
string(REGEX REPLACE "\n    $" "\n" bytes "${bytes}")
# The file name as it stands in a C++ string literal.
string(REPLACE "\\" "\\\\" name "${INPUT}")
string(REPLACE "\"" "\\\"" name "${name}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/font_data.cpp.in" "${OUTPUT}" @ONLY)
