# What `cmake --install` puts where. On Linux and other Unix desktops the
# usual places (GNUInstallDirs): the program, its menu entry, the software
# centre's entry, the hicolor icons, the manual page and the copyright file.
# On Windows a portable folder: mishen.exe with SDL2.dll beside it, the
# licences, a README and the browser version (see cmake/Windows.cmake).
include(GNUInstallDirs)

# Files and folders as a Debian package wants them, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(mishen_file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(mishen_program_permissions ${mishen_file_permissions} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)

set(MISHEN_WEB_DIR "" CACHE PATH
    "The browser version's folder (index.html, mishen.js), installed beside the program (Windows: web/, Linux: DATADIR/mishen/web)")
# The browser version into the folder given, when the build names one.
function(mishen_install_web destination)
  if(MISHEN_WEB_DIR)
    if(NOT EXISTS "${MISHEN_WEB_DIR}/index.html")
      message(FATAL_ERROR "MISHEN_WEB_DIR: no index.html in ${MISHEN_WEB_DIR} (make web builds it)")
    endif()
    install(DIRECTORY "${MISHEN_WEB_DIR}/" DESTINATION "${destination}" FILE_PERMISSIONS ${mishen_file_permissions})
  endif()
endfunction()

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(staged "${PROJECT_BINARY_DIR}/packaging")

if(WIN32)
  install(TARGETS mishen RUNTIME DESTINATION .)
  mishen_windows_install()
  return()
endif()

install(TARGETS mishen RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" PERMISSIONS ${mishen_program_permissions})
# A stripped install (cmake --install --strip, CPack) also drops the compiler's
# notes, as Debian's own packaging does.
install(CODE "set(mishen_strip \"${CMAKE_STRIP}\")\nset(mishen_program \"${CMAKE_INSTALL_BINDIR}/mishen\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP AND mishen_strip)
    if(NOT IS_ABSOLUTE "${mishen_program}")
      set(mishen_program "${CMAKE_INSTALL_PREFIX}/${mishen_program}")
    endif()
    execute_process(COMMAND "${mishen_strip}" --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${mishen_program}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])

# The page's 256-pixel icon is the hicolor one, byte for byte: on Linux a link
# to it, so that the package holds the file once.
if(MISHEN_WEB_DIR)
  set(web "${CMAKE_INSTALL_DATADIR}/mishen/web")
  install(DIRECTORY "${MISHEN_WEB_DIR}/" DESTINATION "${web}" FILE_PERMISSIONS ${mishen_file_permissions}
          PATTERN icon-256.png EXCLUDE)
  install(CODE "file(CREATE_LINK ../../icons/hicolor/256x256/apps/mishen.png
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${web}/icon-256.png\" SYMBOLIC)")
endif()

install(FILES "${packaging}/mishen.desktop" RENAME "${MISHEN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" PERMISSIONS ${mishen_file_permissions})

configure_file("${packaging}/mishen.metainfo.xml.in" "${staged}/${MISHEN_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${staged}/${MISHEN_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        PERMISSIONS ${mishen_file_permissions})

if(TARGET mishen_icon)
  mishen_hicolor_icons(hicolor)
  install(DIRECTORY "${hicolor}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
          FILE_PERMISSIONS ${mishen_file_permissions})
else()
  message(WARNING "No icons will be installed: they are made by mishen_icon, which needs "
                  "MISHEN_BUILD_TOOLS and libpng")
endif()

# The manual page and the changelog compressed as Debian keeps them: gzip -9,
# no name or time stamp inside, so that a rebuild gives the same bytes.
configure_file("${packaging}/mishen.1" "${staged}/mishen.1" @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT "${staged}/mishen.1.gz"
                   COMMAND "${GZIP_PROGRAM}" -9nf -k "${staged}/mishen.1"
                   DEPENDS "${staged}/mishen.1"
                   COMMENT "Compressing the manual page")
configure_file("${packaging}/changelog" "${staged}/changelog" COPYONLY)
add_custom_command(OUTPUT "${staged}/changelog.gz"
                   COMMAND "${GZIP_PROGRAM}" -9nf -k "${staged}/changelog"
                   DEPENDS "${staged}/changelog"
                   COMMENT "Compressing the changelog")
add_custom_target(mishen_documents ALL DEPENDS "${staged}/mishen.1.gz" "${staged}/changelog.gz")
install(FILES "${staged}/mishen.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
        PERMISSIONS ${mishen_file_permissions})
install(FILES "${packaging}/copyright" "${staged}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
        PERMISSIONS ${mishen_file_permissions})
