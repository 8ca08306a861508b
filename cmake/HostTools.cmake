# The tools the build runs (the icon maker, the catalogue converter).
#
# mishen_host_tool(TARGET VAR) names the tool to run. A native build runs its
# own target; a cross build (Windows, the page) cannot run what it builds, so it
# builds the tools for this machine first, in a build folder of its own
# (host-tools/), where each lands in tools/.
set(MISHEN_HOST_TOOLS mishen_icon mishen_catalogue)

function(mishen_host_tool target out_var)
  if(NOT CMAKE_CROSSCOMPILING AND TARGET ${target})
    set(${out_var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
    return()
  endif()
  set(host_dir "${PROJECT_BINARY_DIR}/host-tools")
  if(NOT TARGET mishen_host_tools)
    include(ExternalProject)
    set(byproducts "")
    set(build_targets "")
    foreach(tool IN LISTS MISHEN_HOST_TOOLS)
      list(APPEND byproducts "${host_dir}/tools/${tool}")
      list(APPEND build_targets --target ${tool})
    endforeach()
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
            COMMAND ${host_env} ${CMAKE_COMMAND} --build <BINARY_DIR> ${build_targets} --parallel 4
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${byproducts}
      INSTALL_COMMAND ""
      USES_TERMINAL_BUILD ON)
  endif()
  set(${out_var} "${host_dir}/tools/${target}" PARENT_SCOPE)
endfunction()

# Orders the target after the host's tool build, when there is one.
function(mishen_after_host_tools target)
  if(TARGET mishen_host_tools)
    add_dependencies(${target} mishen_host_tools)
  endif()
endfunction()
