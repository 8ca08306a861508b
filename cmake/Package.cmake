# Packages made by CPack from the install rules: on Linux a Debian package
# (dependencies computed from the binary by dpkg-shlibdeps), on Windows the
# portable zip. `make deb` and `make windows` run it (packaging/packaging.mk).
set(CPACK_PACKAGE_NAME mishen)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Mishen developers")
set(CPACK_PACKAGE_CONTACT "${MISHEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school physics lesson: a gun firing at a falling bomb")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "mishen-${PROJECT_VERSION}-win64")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # mishen_VERSION_ARCH.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MISHEN_MAINTAINER}")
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
endif()

include(CPack)
