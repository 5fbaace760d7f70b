# The libraries that we link statically, built from the sources that ./dev fetches.
set(deps ${PROJECT_SOURCE_DIR}/build/deps)
if(NOT EXISTS ${deps}/ready)
  message(FATAL_ERROR "The dependencies have not been fetched: run ./dev build.")
endif()

# add_dependency(<name> <include folder> <sources>...)
function(add_dependency name include_folder)
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARGN})
  target_include_directories(${name} SYSTEM PUBLIC ${include_folder})
  target_compile_options(${name} PRIVATE -w)
endfunction()

add_library(boost INTERFACE)
target_include_directories(boost SYSTEM INTERFACE ${deps}/boost)

find_library(ZLIB_ARCHIVE libz.a REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE ${ZLIB_ARCHIVE})

add_dependency(minizip ${deps}/minizip ${deps}/minizip/ioapi.c ${deps}/minizip/iowin32.c ${deps}/minizip/unzip.c
               ${deps}/minizip/zip.c)
target_link_libraries(minizip PUBLIC zlib)

file(GLOB sources ${deps}/libjsoncpp/src/lib_json/*.cpp)
add_dependency(jsoncpp ${deps}/libjsoncpp/include ${sources})

# As C++, Lua raises its errors as exceptions, so they run the destructors of the frames that they leave.
file(GLOB lua_sources ${deps}/lua5.1/src/l*.c)
list(FILTER lua_sources EXCLUDE REGEX "/luac?\\.c$")
set_source_files_properties(${lua_sources} PROPERTIES LANGUAGE CXX)
set_source_files_properties(${deps}/lua5.1/src/ldo.c PROPERTIES
                            COMPILE_DEFINITIONS "LUA_USER_H=<script/lua_errors.h>"
                            INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src)
add_dependency(lua ${deps}/lua5.1/src ${lua_sources})
target_link_libraries(lua INTERFACE util)

set(LUABIND_CPLUSPLUS_LUA ON)
set(LUABIND_USE_NOEXCEPT ON)
configure_file(${deps}/luabind/build_information.hpp.cmake_in generated/luabind/build_information.hpp)
file(GLOB sources ${deps}/luabind/src/*.cpp)
add_dependency(luabind "${deps}/luabind;${PROJECT_BINARY_DIR}/generated" ${sources})
target_compile_definitions(luabind PUBLIC BOOST_BIND_GLOBAL_PLACEHOLDERS BOOST_ALLOW_DEPRECATED_HEADERS)
target_link_libraries(luabind PUBLIC lua boost)

if(VASKO_TESTS)
  set(googletest /usr/src/googletest/googletest)
  add_dependency(gtest ${googletest}/include ${googletest}/src/gtest-all.cc)
  target_include_directories(gtest PRIVATE ${googletest})
endif()
