# The icon files, made at build time by mishen_icon from the program's own
# drawing (figures/Icon.h); none is kept in the repository.
#
# mishen_icon_tool(VAR) names the tool to run. A native build runs its own; a
# cross build (Windows, the page) cannot run what it builds, so it builds the
# tool for this machine first, in a build folder of its own (host-tools/).
set(MISHEN_ICON_SIZES 16 24 32 48 64 128 256)

function(mishen_icon_tool out_var)
  if(NOT CMAKE_CROSSCOMPILING AND TARGET mishen_icon)
    set(${out_var} "$<TARGET_FILE:mishen_icon>" PARENT_SCOPE)
    return()
  endif()
  set(host_dir "${PROJECT_BINARY_DIR}/host-tools")
  set(tool "${host_dir}/tools/mishen_icon")
  if(NOT TARGET mishen_host_tools)
    include(ExternalProject)
    # Configured and built at every build, so that a removed host-tools/ comes
    # back; the cross compiler's variables are left out of the host's
    # configuration, and the host's make runs on its own (the outer make's job
    # slots do not reach through cmake).
    set(host_env ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS --unset=CXXFLAGS
                 --unset=LDFLAGS --unset=MAKEFLAGS --unset=MFLAGS)
    ExternalProject_Add(mishen_host_tools
      SOURCE_DIR "${PROJECT_SOURCE_DIR}"
      BINARY_DIR "${host_dir}"
      CONFIGURE_COMMAND ""
      BUILD_COMMAND ${host_env} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                    -DCMAKE_BUILD_TYPE=Release -DMISHEN_BUILD_SDL=OFF -DMISHEN_BUILD_TESTS=OFF
                    -DMISHEN_BUILD_BENCH=OFF -DMISHEN_BUILD_TOOLS=ON -DMISHEN_FONT_FILE=${MISHEN_FONT_FILE}
            COMMAND ${host_env} ${CMAKE_COMMAND} --build <BINARY_DIR> --target mishen_icon --parallel 4
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS "${tool}"
      INSTALL_COMMAND ""
      USES_TERMINAL_BUILD ON)
  endif()
  set(${out_var} "${tool}" PARENT_SCOPE)
endfunction()

# Orders the target after the host's tool build, when there is one.
function(mishen_after_host_tools target)
  if(TARGET mishen_host_tools)
    add_dependencies(${target} mishen_host_tools)
  endif()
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
