# Toolchain for the Linux program that the packages carry: this machine's
# compiler against an older Debian release's C library, C++ library and
# development files (the build root of packaging/linux/old-sysroot.sh, given
# as -DMISHEN_OLD_SYSROOT=...), with the C++ runtime and libgcc linked in, so
# that the program starts on the older systems still in use.
# packaging/linux/check-floor.sh checks what it needs.
# Kept in the environment too, for the try-compile projects (IPO's check).
if(NOT MISHEN_OLD_SYSROOT)
  set(MISHEN_OLD_SYSROOT "$ENV{MISHEN_OLD_SYSROOT}")
endif()
set(ENV{MISHEN_OLD_SYSROOT} "${MISHEN_OLD_SYSROOT}")
if(NOT MISHEN_OLD_SYSROOT)
  message(FATAL_ERROR "cmake/linux-old-glibc.cmake: set MISHEN_OLD_SYSROOT to the build root")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_SYSROOT "${MISHEN_OLD_SYSROOT}")
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# Try-compiles (SDL's checks) see the build root too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MISHEN_OLD_SYSROOT)

set(triple x86_64-linux-gnu)
file(GLOB gcc_dirs LIST_DIRECTORIES true "${MISHEN_OLD_SYSROOT}/usr/lib/gcc/${triple}/*")
list(LENGTH gcc_dirs gcc_dir_count)
if(NOT gcc_dir_count EQUAL 1)
  message(FATAL_ERROR "cmake/linux-old-glibc.cmake: expected one GCC runtime in the build root, found: ${gcc_dirs}")
endif()
get_filename_component(gcc_version "${gcc_dirs}" NAME)

# The build root's C++ headers instead of this compiler's own; its start
# files, libgcc and libstdc++ ahead of this compiler's (-B also adds -L).
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc++ -isystem ${MISHEN_OLD_SYSROOT}/usr/include/c++/${gcc_version} -isystem ${MISHEN_OLD_SYSROOT}/usr/include/${triple}/c++/${gcc_version}")
set(link_flags "-B${MISHEN_OLD_SYSROOT}/usr/lib/${triple}/ -B${gcc_dirs}/ -static-libgcc")
# glibc 2.29's exp, exp2, log, log2 and pow bound to their older versions.
foreach(name IN ITEMS exp exp2 log log2 pow)
  string(APPEND link_flags " -Wl,--wrap=${name}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags} -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")
foreach(language IN ITEMS C CXX)
  set(CMAKE_${language}_STANDARD_LIBRARIES_INIT "${MISHEN_OLD_SYSROOT}/usr/lib/mishen/libold-glibc-math.a -lm")
endforeach()

# The static SDL2 (packaging/linux/sdl2.sh) is found in the folders named in
# CMAKE_FIND_ROOT_PATH on the command line; libraries and headers come only
# from there and the build root, programs from this machine.
list(APPEND CMAKE_FIND_ROOT_PATH "${MISHEN_OLD_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config (SDL's own checks) looks into the build root only.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${MISHEN_OLD_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${MISHEN_OLD_SYSROOT}/usr/lib/${triple}/pkgconfig:${MISHEN_OLD_SYSROOT}/usr/share/pkgconfig")
