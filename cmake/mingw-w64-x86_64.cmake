# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# scripts/windows-cross-test.sh builds the Qt-free libraries and their tests this way and runs the
# tests under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour: std::thread and std::mutex come with winpthreads.
set(JUREX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${JUREX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${JUREX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${JUREX_MINGW_PREFIX}-windres)

# Headers and libraries come from the mingw-w64 tree only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${JUREX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static executables: they run anywhere (under wine too) without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest (and test discovery) start the test programs through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
