# Unit tests as ctest entries of a few test suites each, run in one process.
#
# A test process pays some seconds before its first test (the OpenGL driver and its shader compiler,
# the renderer's shaders, the game data read for the first time); a second test in the same process
# does not. So the tests of a suite run in one process, as one ctest entry named after the suite:
#   PREFIX.Suite             a whole suite
#   PREFIX.Suite.2           the second part of a suite of more than MAX_TESTS tests
#   PREFIX.SuiteA+SuiteB     small suites next to each other in the program, together
# `ctest -R Suite` runs the entry that holds the suite; a failing entry's output (--output-on-failure)
# names each failed test in Google Test's own "[  FAILED  ]" lines, and a crash follows the
# "[ RUN      ]" line of the test that crashed. To run a single test, run the program with
# --gtest_filter=Suite.Test (see README "Tests").
#
#   lorvale_gtest_groups(TARGET PREFIX NAME [MAX_TESTS N] [SECONDS_A_TEST S] [TIMEOUT S]
#                        [ENVIRONMENT VAR=VALUE...])
#
# SECONDS_A_TEST (default 6) is a guess of what a test takes under load, for ctest's COST: until ctest has
# timed the entries, the longest start first, among the end-to-end scripts (COST 100).
#
# The entries are listed again after each link of TARGET (as gtest_discover_tests does), by
# gtest_groups_discover.cmake, which writes the add_test calls that ctest reads.
set(LORVALE_GTEST_GROUPS_DISCOVER "${CMAKE_CURRENT_LIST_DIR}/gtest_groups_discover.cmake")

function(lorvale_gtest_groups target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;MAX_TESTS;SECONDS_A_TEST;TIMEOUT" "ENVIRONMENT")
  if(NOT arg_MAX_TESTS)
    set(arg_MAX_TESTS 8)
  endif()
  if(NOT arg_SECONDS_A_TEST)
    set(arg_SECONDS_A_TEST 6)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 900)
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups")
  set(config "${dir}/config.cmake")
  set(tests_file "${dir}/tests.cmake")
  set(include_file "${dir}/include.cmake")
  # The settings reach the listing through a file: lists and the sanitizers' option strings pass
  # through no command line.
  string(CONCAT content
    "set(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "set(TEST_PREFIX [==[${arg_PREFIX}]==])\n"
    "set(TEST_MAX [==[${arg_MAX_TESTS}]==])\n"
    "set(TEST_SECONDS [==[${arg_SECONDS_A_TEST}]==])\n"
    "set(TEST_TIMEOUT [==[${arg_TIMEOUT}]==])\n"
    "set(TEST_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])\n"
    "set(TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(TESTS_FILE [==[${tests_file}]==])\n")
  file(GENERATE OUTPUT "${config}" CONTENT "${content}")
  # Listed again when the program, these settings or the listing's script change.
  add_custom_command(OUTPUT "${tests_file}"
    COMMAND "${CMAKE_COMMAND}" -D "CONFIG=${config}" -P "${LORVALE_GTEST_GROUPS_DISCOVER}"
    DEPENDS ${target} "${config}" "${LORVALE_GTEST_GROUPS_DISCOVER}"
    VERBATIM)
  add_custom_target(${target}_groups ALL DEPENDS "${tests_file}")
  file(WRITE "${include_file}"
    "if(EXISTS [==[${tests_file}]==])\n"
    "  include([==[${tests_file}]==])\n"
    "else()\n"
    "  add_test([==[${arg_PREFIX}.NOT_BUILT]==] [==[${target}-NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
