# Build conventions shared by every target of the project.

# The compiler cache is keyed relative to the checkout: paths below the source root are hashed
# relative to the build folder and the build folder itself not at all, so that a build in another
# clone of the same sources (CI's) takes what this one compiled. The settings go with the launcher,
# whatever the machine's own ccache configuration says. The compiler then sees the sources by
# their paths relative to the build folder, and so do the sanitizers' reports; only the debug
# information's compilation folder may name the clone that compiled an object first.
# The test programs' precompiled header is cached too: a clone that takes it from the cache has the
# same header file, so that the test sources hash alike as well. Its sources are compiled right
# after it, so the cache must not refuse headers as too new.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(kobar_compiler_launcher env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${kobar_compiler_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${kobar_compiler_launcher})
endif()

option(KOBAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KOBAR_BENCH "Build the benchmarks" ON)
# A warning fails the build where it is caught before it lands (CI and scripts/test.sh), never in a
# user's build with another compiler or optimisation level.
option(KOBAR_WERROR "Treat warnings as errors" OFF)

# Programs go to bin/, the application folder the modules expect to app/.
set(KOBAR_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KOBAR_APP_DIR ${CMAKE_BINARY_DIR}/app)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KOBAR_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KOBAR_BIN_DIR})
file(MAKE_DIRECTORY ${KOBAR_APP_DIR}/system ${KOBAR_APP_DIR}/databases)

# lld links in half the time of the default linker; the sanitized test programs are large.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KOBAR_HAVE_LLD)
if(KOBAR_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(KOBAR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own code only.
function(kobar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${KOBAR_WERROR}>:-Werror>
                                           -Wno-unused-parameter)
endfunction()

find_package(GTest REQUIRED)
include(GoogleTest)
# Test programs are linked as position-dependent executables: every test runs in a process of its
# own, and a position-independent one spent a third of its start relocating itself.
include(CheckPIESupported)
check_pie_supported()

# The test programs' main. It owns the header that every test program reuses precompiled:
# GoogleTest and the standard headers most tests include, which are most of what a test source
# compiles. Only system headers: a header of the checkout would name the clone and cost CI its
# cache hits. (The modules' sources gain too little from precompiled standard headers to pay for
# loading them.)
add_library(kobar_test_main STATIC ${CMAKE_SOURCE_DIR}/shared/tests/TestMain.cpp)
kobar_warnings(kobar_test_main)
target_link_libraries(kobar_test_main PUBLIC GTest::gtest)
target_precompile_headers(kobar_test_main PRIVATE <algorithm> <cmath> <cstring> <filesystem> <functional> <limits>
                          <map> <memory> <optional> <set> <string> <string_view> <utility> <vector> <gtest/gtest.h>)
set_target_properties(kobar_test_main PROPERTIES POSITION_INDEPENDENT_CODE OFF)

# kobar_test_library(TARGET): test code, compiled and linked as the test programs are.
function(kobar_test_library target)
  target_link_libraries(${target} PUBLIC kobar_test_main)
  target_precompile_headers(${target} REUSE_FROM kobar_test_main)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()

# kobar_test(NAME SOURCES... [LIBS libs...]): a GoogleTest program registered with CTest.
function(kobar_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  kobar_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  kobar_test_library(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Listing a sanitizer build's tests on a busy two-core machine took over a minute: a listing that
  # times out fails the whole build.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "KOBAR_BUILD_DIR=${CMAKE_BINARY_DIR}\\;KOBAR_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 300)
endfunction()

# kobar_build_paths(SOURCE DEFINITIONS...): definitions that hold the build's own paths, given only
# to the one source of the directory that reads them. Every other source then compiles alike in any
# clone, and the compiler cache serves it from another clone's build.
function(kobar_build_paths source)
  set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "${ARGN}")
endfunction()

# kobar_module(NAME KIND SOURCES... [LIBS libs...]): a host module, a shared library laid into
# app/system. KIND is the file type the host and the loader look for: dbx for object enablers, arx
# for command modules.
function(kobar_module name kind)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${M_SOURCES} ${M_UNPARSED_ARGUMENTS})
  kobar_warnings(${name})
  target_link_libraries(${name} PUBLIC kobar_platform ${M_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".${kind}" LIBRARY_OUTPUT_DIRECTORY ${KOBAR_APP_DIR}/system)
  set_property(GLOBAL APPEND PROPERTY KOBAR_MODULES ${name})
endfunction()
