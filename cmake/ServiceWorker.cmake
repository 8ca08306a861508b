# Writes the page's service worker (web/sw.js) as the site serves it:
# @MISHEN_CACHE@ becomes the cache's name, mishen-VERSION; @MISHEN_PAGE_FILES@
# the page's files, quoted; @MISHEN_DIGEST@ a digest of their contents, so
# that a page rebuilt with the same version has a new worker, which stores it
# again.
# Run as: cmake -DINPUT=sw.js -DSITE=site -DFILES="index.html|mishen.js|..."
#               -DVERSION=1.0.0 -DOUTPUT=site/sw.js -P ServiceWorker.cmake
cmake_minimum_required(VERSION 3.20)

string(REPLACE "|" ";" FILES "${FILES}")
set(quoted "")
set(digests "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "the page has no ${file} in ${SITE}")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  if(quoted)
    string(APPEND quoted ", ")
  endif()
  string(APPEND quoted "'${file}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING "${digest}" 0 16 digest)

file(READ "${INPUT}" worker)
string(REPLACE "@MISHEN_CACHE@" "mishen-${VERSION}" worker "${worker}")
string(REPLACE "@MISHEN_PAGE_FILES@" "${quoted}" worker "${worker}")
string(REPLACE "@MISHEN_DIGEST@" "${digest}" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")
