# The icon files, made at build time by mishen_icon from the program's own
# drawing (figures/Icon.h); none is kept in the repository.
#
# mishen_icon_tool(VAR) names the tool to run (cmake/HostTools.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)

set(MISHEN_ICON_SIZES 16 24 32 48 64 128 256)

function(mishen_icon_tool out_var)
  mishen_host_tool(mishen_icon tool)
  set(${out_var} "${tool}" PARENT_SCOPE)
endfunction()

# The hicolor icons, icons/hicolor/NxN/apps/mishen.png, made with every build;
# VAR gets the folder.
function(mishen_hicolor_icons out_var)
  mishen_icon_tool(tool)
  set(root "${PROJECT_BINARY_DIR}/icons/hicolor")
  set(files "")
  foreach(size IN LISTS MISHEN_ICON_SIZES)
    set(file "${root}/${size}x${size}/apps/mishen.png")
    add_custom_command(OUTPUT "${file}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${root}/${size}x${size}/apps"
                       COMMAND "${tool}" png ${size} "${file}"
                       DEPENDS "${tool}"
                       COMMENT "Icon ${size}x${size}")
    list(APPEND files "${file}")
  endforeach()
  add_custom_target(mishen_hicolor_icons ALL DEPENDS ${files})
  mishen_after_host_tools(mishen_hicolor_icons)
  set(${out_var} "${root}" PARENT_SCOPE)
endfunction()

# One .ico holding every size (Windows resources), made by the target
# mishen_ico; VAR gets its path.
function(mishen_ico_file out_var)
  mishen_icon_tool(tool)
  set(file "${PROJECT_BINARY_DIR}/icons/mishen.ico")
  add_custom_command(OUTPUT "${file}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/icons"
                     COMMAND "${tool}" ico "${file}" ${MISHEN_ICON_SIZES}
                     DEPENDS "${tool}"
                     COMMENT "Icon file mishen.ico")
  add_custom_target(mishen_ico DEPENDS "${file}")
  mishen_after_host_tools(mishen_ico)
  set(${out_var} "${file}" PARENT_SCOPE)
endfunction()
