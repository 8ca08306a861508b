# The Windows program, cross-built with mingw-w64 (cmake/mingw-w64-x86_64.cmake):
# a GUI program (no console window of its own) that attaches to the console
# it was started from, with the icon, version and manifest resources, and the
# C and C++ runtimes linked in so that it needs only SDL2.dll beside it.
enable_language(RC)


function(mishen_windows_program target)
  mishen_ico_file(ico)
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/mishen.manifest")
  configure_file("${PROJECT_SOURCE_DIR}/app/mishen.manifest" "${manifest}" @ONLY)
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/mishen.rc")
  configure_file("${PROJECT_SOURCE_DIR}/app/mishen.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${ico};${manifest}")
  target_sources(${target} PRIVATE "${rc}" "${PROJECT_SOURCE_DIR}/app/WindowsConsole.cpp")
  add_dependencies(${target} mishen_ico)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  # Every library named by -l comes from its static archive; SDL2 is linked
  # through its import library, named by path, and so stays a DLL.
  target_link_options(${target} PRIVATE -static)
endfunction()

# The zip's folder: mishen.exe is installed by cmake/Install.cmake.
function(mishen_windows_install)
  find_package(SDL2 REQUIRED CONFIG)  # its targets are seen only where it is found
  get_target_property(sdl2_dll SDL2::SDL2 IMPORTED_LOCATION_RELEASE)
  if(NOT sdl2_dll)
    get_target_property(sdl2_dll SDL2::SDL2 IMPORTED_LOCATION)
  endif()
  find_file(MISHEN_SDL2_LICENSE LICENSE.txt
            PATHS "${SDL2_DIR}/../../../share/licenses/SDL2" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT sdl2_dll OR NOT MISHEN_SDL2_LICENSE)
    message(FATAL_ERROR "SDL2.dll or SDL2's LICENSE.txt not found next to ${SDL2_DIR}")
  endif()
  install(FILES "${sdl2_dll}" DESTINATION .)
  install(FILES "${MISHEN_SDL2_LICENSE}" DESTINATION . RENAME SDL2-LICENSE.txt)

  # Texts with Windows line ends, for any editor the school has.
  set(texts "${PROJECT_BINARY_DIR}/windows-texts")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/README.windows.txt" "${texts}/README.txt" @ONLY
                 NEWLINE_STYLE CRLF)
  configure_file("${PROJECT_SOURCE_DIR}/COPYING" "${texts}/COPYING.txt" COPYONLY)
  file(READ "${texts}/COPYING.txt" licence)
  file(CONFIGURE OUTPUT "${texts}/COPYING.txt" CONTENT "${licence}" NEWLINE_STYLE CRLF)
  install(FILES "${texts}/README.txt" "${texts}/COPYING.txt" DESTINATION .)

  file(READ "${PROJECT_SOURCE_DIR}/packaging/changelog" changes)
  file(CONFIGURE OUTPUT "${texts}/CHANGELOG.txt" CONTENT "${changes}" NEWLINE_STYLE CRLF)
  install(FILES "${texts}/CHANGELOG.txt" DESTINATION .)
  mishen_install_web(web)
endfunction()
