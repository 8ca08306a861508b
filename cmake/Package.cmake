# Packages made by CPack from the install rules: on Linux a Debian package
# (dependencies computed from the binary by dpkg-shlibdeps) and an RPM package
# of the same files (requirements by soname from rpm's own scan), on Windows
# the portable zip. `make deb`, `make rpm` and `make windows` run it
# (packaging/packaging.mk; the MSI is made by packaging/windows/msi.sh).
set(CPACK_PACKAGE_NAME mishen)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${MISHEN_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${MISHEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school physics lesson: a gun firing at a falling bomb")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

# The shared libraries the static SDL of the packaged program opens at run
# time (dlopen: no ELF dependency shows them), read from its own
# configuration: the X11 ones. A bare system without libXext has no window.
# Written to runtime-libraries in the build folder for the packages' check.
# MISHEN_ACCELERATION_LIBRARY is the OpenGL library its accelerated renderer
# opens when there is one; without it SDL draws in software, so the packages
# only suggest it.
set(MISHEN_ACCELERATION_LIBRARY libGL.so.1)
function(mishen_runtime_libraries out)
  find_file(MISHEN_SDL_CONFIG SDL_config.h PATH_SUFFIXES SDL2 REQUIRED)
  file(STRINGS "${MISHEN_SDL_CONFIG}" defines REGEX "^#define SDL_VIDEO_DRIVER_X11_DYNAMIC[A-Z0-9_]* \"")
  set(libraries "")
  foreach(define IN LISTS defines)
    string(REGEX REPLACE "^#define [A-Z0-9_]+ \"([^\"]+)\".*" "\\1" library "${define}")
    list(APPEND libraries "${library}")
  endforeach()
  if(NOT libraries MATCHES "libX11\\.so\\.6" OR NOT libraries MATCHES "libXext\\.so\\.6")
    message(FATAL_ERROR "${MISHEN_SDL_CONFIG}: SDL does not open libX11 and libXext at run time (${libraries}); "
                        "the packages' dependencies assume it does")
  endif()
  list(JOIN libraries "\n" lines)
  file(WRITE "${PROJECT_BINARY_DIR}/runtime-libraries" "${lines}\n")
  message(STATUS "SDL opens at run time: ${libraries}")
  set(${out} "${libraries}" PARENT_SCOPE)
endfunction()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_PACKAGE_FILE_NAME "mishen-${PROJECT_VERSION}-win32")
  else()
    set(CPACK_PACKAGE_FILE_NAME "mishen-${PROJECT_VERSION}-win64")
  endif()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)  # and RPM with cpack -G RPM (make rpm)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # mishen_VERSION_ARCH.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MISHEN_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MISHEN_HOMEPAGE}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The extended description; the synopsis above comes first.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
A Russian-language lesson on one school physics problem: a bomb is dropped
without initial speed from an airship hovering at 2880 m, and at the same
instant a gun 4230 m away fires a shell at 180 m/s at it. At what angle must
the gun fire to hit the bomb in the air?

The lesson shows the full statement of the problem, a short statement with
the coordinate diagram and the paths of bomb and shell, the worked solution,
and a demonstration in which the gun hits the bomb three times by itself and
then the pupil aims and fires. It draws a 640x480 picture in 16 colours and
is used with the keyboard only.]])
  # Built against an older Debian's C library (cmake/linux-old-glibc.cmake),
  # the program's dependencies are those of that release's packages: the
  # build root keeps their symbols and shlibs files (see PackageDepends.cmake.in).
  if(MISHEN_OLD_SYSROOT)
    mishen_runtime_libraries(MISHEN_RUNTIME_LIBRARIES)
    configure_file("${PROJECT_SOURCE_DIR}/cmake/PackageDepends.cmake.in"
                   "${PROJECT_BINARY_DIR}/PackageDepends.cmake" @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/PackageDepends.cmake")
  endif()

  set(CPACK_RPM_FILE_NAME RPM-DEFAULT)  # mishen-VERSION-RELEASE.ARCH.rpm
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  set(CPACK_RPM_PACKAGE_LICENSE "GPL-2.0-or-later")
  set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching")
  set(CPACK_RPM_PACKAGE_ARCHITECTURE x86_64)
  set(CPACK_RPM_PACKAGE_SUMMARY "School physics lesson: a gun firing at a falling bomb")
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
  set(CPACK_RPM_PACKAGE_AUTOREQ ON)
  set(CPACK_RPM_PACKAGE_URL "${MISHEN_HOMEPAGE}")
  set(CPACK_RPM_PACKAGE_VENDOR "${MISHEN_VENDOR}")
  # What SDL opens at run time, by soname as rpm's own scan names the rest.
  if(MISHEN_RUNTIME_LIBRARIES)
    list(TRANSFORM MISHEN_RUNTIME_LIBRARIES APPEND "()(64bit)" OUTPUT_VARIABLE requires)
    list(JOIN requires ", " CPACK_RPM_PACKAGE_REQUIRES)
  endif()
  set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
  set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
  # The folders the system's own packages hold are not the package's.
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
      /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1 /usr/share/icons
      /usr/share/icons/hicolor)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
         /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  set(CPACK_RPM_USER_FILELIST "%doc /usr/share/doc/mishen/changelog.gz"
                              "%license /usr/share/doc/mishen/copyright")
  # No build-id links, no recompressed manual page: the files are the .deb's.
  set(CPACK_RPM_SPEC_MORE_DEFINE
      "%define _build_id_links none\n%define __brp_compress /bin/true\n%define packager ${MISHEN_MAINTAINER}")
  # The OpenGL library suggested as the .deb suggests it: a tag of the rpm
  # build file's preamble, where these lines go (CPack's own CPACK_RPM_PACKAGE_SUGGESTS
  # takes this rpmbuild for one without the tag).
  if(MISHEN_RUNTIME_LIBRARIES)
    string(APPEND CPACK_RPM_SPEC_MORE_DEFINE "\nSuggests: ${MISHEN_ACCELERATION_LIBRARY}()(64bit)")
  endif()
  # The changelog's newest entry, as rpm writes it.
  set(mishen_rpm_changelog "${PROJECT_BINARY_DIR}/rpm-changelog")
  file(WRITE "${mishen_rpm_changelog}"
       "* ${MISHEN_RELEASE_DAY} ${MISHEN_MAINTAINER} - ${PROJECT_VERSION}-1\n${MISHEN_RELEASE_NOTES}")
  set(CPACK_RPM_CHANGELOG_FILE "${mishen_rpm_changelog}")
endif()

include(CPack)
