enable_testing()
find_package(GTest REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET openssl)
include(GoogleTest)

add_executable(unit-tests)
add_sources(unit-tests tests)
target_include_directories(unit-tests PRIVATE .)
target_link_libraries(unit-tests PRIVATE engine game GTest::gmock GTest::gtest_main PkgConfig::Httplib PkgConfig::Sdl
    PkgConfig::OpenSsl)
# The test servers speak https too.
target_compile_definitions(unit-tests PRIVATE CPPHTTPLIB_OPENSSL_SUPPORT)
target_precompile_headers(unit-tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h>)
gtest_discover_tests(unit-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

# Preloaded, it stands in for a filesystem without locks.
add_library(no-locks MODULE tools/no-locks/NoLocks.cpp)
set_target_properties(no-locks PROPERTIES PREFIX "")

# A .play file is a driver script; a .py file is a test that talks to the driver or starts the real game.
file(GLOB playTests CONFIGURE_DEPENDS tests/play/*.play tests/play/*.py)
foreach(playTest ${playTests})
    cmake_path(GET playTest STEM name)
    add_test(NAME play.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/play/run ${playTest})
    set_tests_properties(play.${name} PROPERTIES TIMEOUT 1200 ENVIRONMENT BUILD_DIR=${CMAKE_BINARY_DIR})
endforeach()

# Includes run one way between the rooms, and wrapped libraries stay in their engine folders.
add_test(NAME rooms COMMAND python3 -B ${CMAKE_SOURCE_DIR}/tests/rooms.py)

# The table of where a rule lives names files and functions that are there.
add_test(NAME architecture COMMAND python3 -B ${CMAKE_SOURCE_DIR}/tests/architecture.py)

# The tools' own scripts.
file(GLOB toolTests CONFIGURE_DEPENDS tests/tools/*.py)
foreach(toolTest ${toolTests})
    cmake_path(GET toolTest STEM name)
    add_test(NAME tools.${name} COMMAND python3 -B ${toolTest})
endforeach()
