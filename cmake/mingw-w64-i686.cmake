# Toolchain for 32-bit Windows programs built on Debian with its mingw-w64
# cross compilers (the POSIX-threads variant where it is installed, so that
# the C++ library has its threads; it is linked in statically).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(mishen_triple i686-w64-mingw32)

find_program(CMAKE_C_COMPILER NAMES ${mishen_triple}-gcc-posix ${mishen_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${mishen_triple}-g++-posix ${mishen_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mishen_triple}-windres REQUIRED)

# Libraries, headers and packages come from the cross tree (and the folders
# named in CMAKE_FIND_ROOT_PATH on the command line), programs from this machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mishen_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
