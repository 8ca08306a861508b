# Debian's libinih (ini.h), the reader of the settings files, as the target
# mishen_inih. The system's through pkg-config (inih) for the builds of this
# machine; its static library where MISHEN_STATIC_INIH is on: the packaged
# Linux program (Debian 10 and Astra Linux 1.7, which it still runs on, have
# no libinih, so the package must not depend on one) takes bullseye's
# libinih.a from the build root, the Windows programs the one built from
# Debian's libinih source (packaging/windows/inih.sh), so that they need no
# DLL of it. Debian builds its libinih with INI_HANDLER_LINENO=1 (each
# entry's handler is told its line) but its ini.h and inih.pc do not say so:
# every user of mishen_inih gets it here, and the Windows library is built
# with it too. Only ini_parse, ini_parse_file, ini_parse_string and
# ini_parse_stream (which the settings use) are the
# same in every release (bullseye's r53 has none of the run-time options
# later Debian versions add).
option(MISHEN_STATIC_INIH "Link libinih's static library (found as MISHEN_INIH_LIBRARY, MISHEN_INIH_INCLUDE_DIR)" OFF)

if(MISHEN_STATIC_INIH)
  find_path(MISHEN_INIH_INCLUDE_DIR ini.h)
  find_library(MISHEN_INIH_LIBRARY NAMES libinih.a)
  # (A preset names them whether or not they are built yet.)
  if(NOT EXISTS "${MISHEN_INIH_INCLUDE_DIR}/ini.h" OR NOT EXISTS "${MISHEN_INIH_LIBRARY}")
    message(FATAL_ERROR "libinih's static library or ini.h not found "
                        "(the Linux build root: make linux-root; Windows: make windows-inih)")
  endif()
  add_library(mishen_inih INTERFACE)
  target_include_directories(mishen_inih SYSTEM INTERFACE "${MISHEN_INIH_INCLUDE_DIR}")
  target_link_libraries(mishen_inih INTERFACE "${MISHEN_INIH_LIBRARY}")
else()
  add_library(mishen_inih INTERFACE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
  target_link_libraries(mishen_inih INTERFACE PkgConfig::INIH)
endif()

target_compile_definitions(mishen_inih INTERFACE INI_HANDLER_LINENO=1)
