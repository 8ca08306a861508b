# Makes the SCORM 1.2 package of the page: the page's files (from the site
# folder) with imsmanifest.xml (web/imsmanifest.xml with the version and a
# <file> for each of them) at the top of a zip.
# Run as: cmake -DSITE=site -DFILES="index.html|mishen.js|..." -DMANIFEST=imsmanifest.xml
#               -DVERSION=1.0.0 -DSTAGE=folder -DOUTPUT=package.zip -P ScormPackage.cmake
cmake_minimum_required(VERSION 3.20)

string(REPLACE "|" ";" FILES "${FILES}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
set(entries "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "the page has no ${file} in ${SITE}")
  endif()
  file(COPY "${SITE}/${file}" DESTINATION "${STAGE}")
  string(APPEND entries "      <file href=\"${file}\"/>\n")
endforeach()

file(READ "${MANIFEST}" manifest)
string(REPLACE "@MISHEN_VERSION@" "${VERSION}" manifest "${manifest}")
string(REPLACE "@MISHEN_SCORM_FILES@" "${entries}" manifest "${manifest}")
file(WRITE "${STAGE}/imsmanifest.xml" "${manifest}")

file(REMOVE "${OUTPUT}")
# The same package from the same files: every entry dated alike.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT}" --format=zip "--mtime=2000-01-01 00:00:00 UTC"
                        imsmanifest.xml ${FILES}
                WORKING_DIRECTORY "${STAGE}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the package ${OUTPUT} could not be written")
endif()
