find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
enable_testing()

skerrow_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(tests ${test_sources} devtools/playtest/soak/FrameTimes.cpp devtools/playtest/soak/MemoryGrowth.cpp)
skerrow_link_game(tests)
target_link_libraries(tests PRIVATE GTest::gmock GTest::gtest_main PkgConfig::Sdl PkgConfig::Bullet)
# These calls can be made to fail: see tests/support/FaultyDisk.h.
target_link_options(tests PRIVATE LINKER:--wrap=open,--wrap=write,--wrap=fsync,--wrap=close,--wrap=rename)
target_precompile_headers(tests PRIVATE src/engine/Precompiled.h <gmock/gmock.h>)
# A sanitized test runs some twenty times slower than a release one, and on a busy machine slower still: CI runs the
# two checks and the story pilot side by side. The longest, the attack table's shards, fire every attack in the game
# one after another. The limits are there to catch a test that hangs, not to time it.
if(SKERROW_SANITIZE)
    set(unit_seconds 3600)
else()
    set(unit_seconds 900)
endif()
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${unit_seconds})

skerrow_program(benchmarks benchmarks)
if(TARGET benchmarks)
    target_link_libraries(benchmarks PRIVATE benchmark::benchmark_main PkgConfig::Bullet)
endif()

# Scripts that play the real game, which must pass.
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*/*.play)
list(FILTER play_scripts EXCLUDE REGEX "/tests/play/(common|failing|chapters|sides)/")
foreach(script IN LISTS play_scripts)
    cmake_path(GET script STEM name)
    add_test(NAME Playtest.${name} COMMAND playtest ${script} --shots playing/${name})
endforeach()

# Scripts that show playtest can fail. The first line of each says how.
file(GLOB failing_scripts CONFIGURE_DEPENDS tests/play/failing/*.play)
foreach(script IN LISTS failing_scripts)
    cmake_path(GET script STEM name)
    file(STRINGS ${script} header LIMIT_COUNT 2)
    list(GET header 0 expected)
    string(REPLACE "# Must fail with: " "" expected "${expected}")
    # A second line that begins "# Played with --as-player" plays it as the story's chapters are played.
    set(as_player "")
    list(LENGTH header lines)
    if(lines GREATER 1)
        list(GET header 1 second)
        if(second MATCHES "^# Played with --as-player")
            set(as_player --as-player)
        endif()
    endif()
    add_test(NAME Playtest.${name} COMMAND playtest ${script} ${as_player} --shots failing/${name})
    set_tests_properties(Playtest.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}.*FAILED")
endforeach()

# The story on one captain, each chapter's script taking up where the one before left off, through the boss gate:
# the boss chapters after it would outlast every other test of a check, and the story pilot plays them. CI's pilot
# plays the whole story on the sanitized game, each chapter killed on the way, which the sanitized check's chain would
# only play in part again.
if(NOT SKERROW_SANITIZE)
    add_test(NAME PlaytestChain COMMAND ${PROJECT_SOURCE_DIR}/tests/play/chapters/chain.sh $<TARGET_FILE_DIR:playtest>
                                        chain --to find_boss_gate)
    # The necromancer's chase in a world whose dwarf portal has a capture site for a neighbour, 30 from its mark, from
    # the captain that the story left as the chapter began: the guards there must not hold the fight for the portal's
    # rear guard away from it, out of view, where the portal's island sleeps.
    add_test(NAME PlaytestChaseBesideASite
             COMMAND ${PROJECT_SOURCE_DIR}/tests/play/chapters/chain.sh $<TARGET_FILE_DIR:playtest> chase-beside-a-site
                     --captain ${PROJECT_SOURCE_DIR}/tests/play/captains/rear-guard-beside-a-site --seed 53653
                     --from chase_necromancer --to chase_necromancer)
    # The evil eye from a captain whose sea wears her hull down on the lane: she must come to the eye sound enough to
    # sink it in one voyage.
    add_test(NAME PlaytestEyeAfterAWornApproach
             COMMAND ${PROJECT_SOURCE_DIR}/tests/play/chapters/chain.sh $<TARGET_FILE_DIR:playtest> eye-after-a-worn-approach
                     --captain ${PROJECT_SOURCE_DIR}/tests/play/captains/eye-after-a-worn-approach --seed 169902
                     --from kill_evil_tower --to kill_evil_tower)
    set_tests_properties(PlaytestEyeAfterAWornApproach PROPERTIES FAIL_REGULAR_EXPRESSION "set sail again")
    # The gold boat's chest come down close under a rock, from the captain of a sea where the helm circled it for good.
    add_test(NAME PlaytestChestUnderARock
             COMMAND ${PROJECT_SOURCE_DIR}/tests/play/chapters/chain.sh $<TARGET_FILE_DIR:playtest> chest-under-a-rock
                     --captain ${PROJECT_SOURCE_DIR}/tests/play/captains/chest-under-a-rock --seed 9072
                     --from find_gold_boat --to find_gold_boat)
    # The clock runs on from one game of the chain to the next, and a boost with a minute and a half left runs out.
    add_test(NAME PlaytestClockRunsOn COMMAND ${PROJECT_SOURCE_DIR}/tests/play/chapters/clock-runs-on.sh
                                              $<TARGET_FILE_DIR:playtest> clock-runs-on)
endif()
# Side missions taken at the huts by the captain whom the story's opening leaves, one after the other.
add_test(NAME PlaytestSides COMMAND ${PROJECT_SOURCE_DIR}/tests/play/sides/run.sh $<TARGET_FILE_DIR:playtest> sides)

# The same seed must give the same game, retries included.
add_test(NAME Playtest.soak-twice
    COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest> -DMINUTES=2 -DSEED=4
        -P ${PROJECT_SOURCE_DIR}/devtools/playtest/soak/SoakTwice.cmake)

# Built on request, usually in the sanitize preset. Only the profile's code is compiled again to guide the fuzzer.
skerrow_sources(profile_sources src/game/profile)
add_executable(fuzz-saves EXCLUDE_FROM_ALL tests/fuzz/FuzzSaves.cpp ${profile_sources}
    $<FILTER:$<TARGET_OBJECTS:game>,EXCLUDE,/src/game/profile/>)
target_include_directories(fuzz-saves PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(fuzz-saves PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz-saves PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz-saves PRIVATE platform engine pugixml::pugixml)
target_precompile_headers(fuzz-saves PRIVATE src/engine/Precompiled.h)

# The set-up waits for another program that holds the package manager.
add_test(NAME SetupWaitsForThePackageManager COMMAND ${PROJECT_SOURCE_DIR}/tests/setup/waits-for-the-lock)
set_tests_properties(SetupWaitsForThePackageManager PROPERTIES TIMEOUT 60)

# The installed game, run from elsewhere, finds everything it needs.
add_test(NAME Install COMMAND ${PROJECT_SOURCE_DIR}/tests/install/installed-game ${CMAKE_BINARY_DIR})
set_tests_properties(Install PROPERTIES TIMEOUT 120)

# The real program in a window on a virtual display, driven with keys and clicks: a newcomer's first minutes, the
# story's opening, and a bounty, a death and a retry. Each keeps what it saw in its folder when it fails, and is
# skipped where there is no virtual display to run on. The game and its display take about two cores, and the
# sanitized game plays far slower.
if(SKERROW_SANITIZE)
    set(road_seconds 1800)
else()
    set(road_seconds 900)
endif()
# The first launch's road is short, but it plays in real time beside the long ones on a shared machine, and gets a
# second try as they do (tests/road/again.sh).
add_test(NAME Road COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/road.sh
                           $<TARGET_FILE:skerrow> road)
# The story's road and the bounty's take five to eight minutes in the release game on a loaded machine, and get a
# second try, as do the three below; sanitized, they would outlast any sensible wait, and skip themselves.
add_test(NAME RoadChapters COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/chapters.sh
                                   $<TARGET_FILE:skerrow> road-chapters)
add_test(NAME RoadBounty COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/bounty.sh
                                 $<TARGET_FILE:skerrow> road-bounty)
# The aimed items, the hazards and summons, and a ship bought on the ship page, each from a captain that the game has
# prepared (tests/road/captains).
add_test(NAME RoadAimed COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/aimed.sh
                                $<TARGET_FILE:skerrow> road-aimed)
add_test(NAME RoadHazards COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/hazards.sh
                                  $<TARGET_FILE:skerrow> road-hazards)
add_test(NAME RoadShipPage COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh
                                   ${PROJECT_SOURCE_DIR}/tests/road/brimstone.sh $<TARGET_FILE:skerrow> road-ship-page)
# A second site taken and a forge built on it; and forging at the anvil, by the mouse.
add_test(NAME RoadCapture COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/capture.sh
                                  $<TARGET_FILE:skerrow> road-capture)
add_test(NAME RoadForging COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/forging.sh
                                  $<TARGET_FILE:skerrow> road-forging)
# The broadside fought in its rematch lair, and the final fight from the last chapter with the trident fitted.
add_test(NAME RoadBroadside COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/broadside.sh
                                    $<TARGET_FILE:skerrow> road-broadside)
add_test(NAME RoadFinal COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/final.sh
                                $<TARGET_FILE:skerrow> road-final)
# Saves, settings and content broken on purpose, case by case, in the real program on a virtual display.
add_test(NAME Breakage COMMAND ${PROJECT_SOURCE_DIR}/tests/breakage/breakage.sh $<TARGET_FILE:skerrow> ${CMAKE_BINARY_DIR}
                               breakage)
set(long_roads RoadChapters RoadBounty RoadAimed RoadHazards RoadShipPage RoadCapture RoadForging RoadBroadside RoadFinal)
set_tests_properties(Road ${long_roads} Breakage PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 2)
set_tests_properties(Breakage PROPERTIES TIMEOUT ${road_seconds})
set_tests_properties(Road PROPERTIES TIMEOUT ${road_seconds})
math(EXPR long_road_seconds "${road_seconds} * 2")
set_tests_properties(${long_roads} PROPERTIES TIMEOUT ${long_road_seconds})
# The final fight sails round the world's edge and fights four guards, the leviathan and its tentacles: ten minutes a
# try on a crowded machine. The aimed items' road fits and fires six items, and took up to seventeen minutes a try on
# two crowded cores.
math(EXPR final_road_seconds "${road_seconds} * 3")
set_tests_properties(RoadFinal RoadAimed PROPERTIES TIMEOUT ${final_road_seconds})
if(SKERROW_SANITIZE)
    set_tests_properties(${long_roads} Breakage PROPERTIES ENVIRONMENT ROAD_SANITIZED=1)
endif()
# A chapter from the middle of the story, the wizard's tower, from a captain whom the game has prepared: the chart's
# mark followed, a restart with the tower found, the call and the wizard's pages.
add_test(NAME RoadWizard COMMAND ${PROJECT_SOURCE_DIR}/tests/road/again.sh ${PROJECT_SOURCE_DIR}/tests/road/wizard.sh
                                 $<TARGET_FILE:skerrow> road-wizard)
set_tests_properties(RoadWizard PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 2 TIMEOUT ${long_road_seconds})
if(SKERROW_SANITIZE)
    set_tests_properties(RoadWizard PROPERTIES ENVIRONMENT ROAD_SANITIZED=1)
endif()
