# Cross-compiles for 32-bit Windows with MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# GoogleTest needs the posix thread model. The library that ships does without, because that model's runtime
# installs an exception handler for the whole process and keeps handles past unloading.
if(VASKO_TESTS)
  set(thread_model posix)
else()
  set(thread_model win32)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VASKO_TESTS)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${thread_model})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${thread_model})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
