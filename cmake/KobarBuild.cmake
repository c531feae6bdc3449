# Build conventions shared by every target of the project.

# The compiler cache is keyed relative to the checkout: paths below the source root are hashed
# relative to the build folder and the build folder itself not at all, so that a build in another
# clone of the same sources (CI's) takes what this one compiled. The settings go with the launcher,
# whatever the machine's own ccache configuration says. The compiler then sees the sources by
# their paths relative to the build folder, and so do the sanitizers' reports; only the debug
# information's compilation folder may name the clone that compiled an object first.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(kobar_compiler_launcher env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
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

# kobar_test(NAME SOURCES... [LIBS libs...]): a GoogleTest program registered with CTest.
function(kobar_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  kobar_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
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
