find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
enable_testing()

skerrow_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(tests ${test_sources})
skerrow_link_game(tests)
target_link_libraries(tests PRIVATE GTest::gmock GTest::gtest_main PkgConfig::Sdl)
# These calls can be made to fail: see tests/support/FaultyDisk.h.
target_link_options(tests PRIVATE LINKER:--wrap=open,--wrap=write,--wrap=fsync,--wrap=close,--wrap=rename)
target_precompile_headers(tests PRIVATE src/engine/Precompiled.h <gmock/gmock.h>)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)

skerrow_program(benchmarks benchmarks)
if(TARGET benchmarks)
    target_link_libraries(benchmarks PRIVATE benchmark::benchmark_main PkgConfig::Bullet)
endif()
