# Writes the seed corpus with the unit tests' FuzzSeeds cases, then runs the
# fuzzer over it for a bounded time. Fails when the fuzzer finds a fault.
# The mutation seed is fixed so that a run can be repeated input for input;
# long randomised runs are made by hand (-max_total_time=600).
file(MAKE_DIRECTORY ${CORPUS})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${SEED_EXE} --gtest_filter=${SEED_FILTER}
    RESULT_VARIABLE seed_rc)
if(NOT seed_rc EQUAL 0)
    message(FATAL_ERROR "writing the seed corpus failed (${seed_rc})")
endif()
execute_process(COMMAND ${FUZZER} ${OUT} ${CORPUS}
        -max_total_time=${SECONDS} -seed=1 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256
        -print_final_stats=1 -artifact_prefix=${OUT}/
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fuzzer found a fault (${rc}); see ${OUT}")
endif()
