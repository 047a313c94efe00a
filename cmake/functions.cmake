# hmi_add_library(<name> FOLDERS <folder>... [LINKS <library>...])
# A static library of every source file under the folders.
function(hmi_add_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# hmi_add_tests(<name> FOLDER <folder> [LINKS <library>...])
# One executable of the source files in the folder. CTest runs each test in a process of its own.
function(hmi_add_tests name)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    add_executable(${name} ${sources})
    # The C++ library comes first, or mold takes its templates from helpers that the test does not
    # use, and then wants all that those need.
    target_link_libraries(${name} PRIVATE stdc++ test_support ${ARG_LINKS})
    add_dependencies(${name} board_root)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT HMI_TRACE_FILE=/dev/null)
endfunction()

# hmi_add_benchmark(<name> [LINKS <library>...])
# One executable of <name>.cpp; the target "benchmarks" builds them all.
function(hmi_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE bench_main ${ARG_LINKS})
    add_dependencies(${name} board_root)
    add_dependencies(benchmarks ${name})
endfunction()

# hmi_add_fuzzer(<name> [LINKS <library>...])
# One libFuzzer target of <name>.cpp; the target "fuzzers" builds them all. Only the fuzz build,
# with clang, has them.
function(hmi_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE stdc++ ${ARG_LINKS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    add_dependencies(${name} board_root)
    add_dependencies(fuzzers ${name})
endfunction()
