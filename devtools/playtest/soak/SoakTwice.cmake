# Plays the same short soak twice, with a retry in it, and fails unless both runs end in the same state.
# Usage: cmake -DPLAYTEST=path/to/playtest -DMINUTES=2 -DSEED=N -P SoakTwice.cmake
foreach(run IN ITEMS 1 2)
    execute_process(
        COMMAND ${PLAYTEST} --soak ${MINUTES} --seed ${SEED} --retries 1 --shots soak-twice/${run}
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Soak ${run} of seed ${SEED} failed:\n${output}")
    endif()
    string(REGEX MATCH "soak state: [^\n]*" state${run} "${output}")
    if(NOT state${run})
        message(FATAL_ERROR "Soak ${run} of seed ${SEED} gave no final state:\n${output}")
    endif()
endforeach()
if(NOT state1 STREQUAL state2)
    message(FATAL_ERROR "Two soaks of seed ${SEED} ended apart:\n  ${state1}\n  ${state2}")
endif()
message(STATUS "${state1}")
