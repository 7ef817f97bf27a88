# Lists a Google Test program's tests and writes its ctest entries (see gtest_groups.cmake):
#   cmake -D CONFIG=FILE -P gtest_groups_discover.cmake
include("${CONFIG}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env ${TEST_ENVIRONMENT} "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${status}):\n${listing}\n${errors}")
endif()

# "Suite.\n  Test\n  Test  # GetParam() = ...\n": the values after '#' are not part of the names.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite} "")
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND tests_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(out "# Written by gtest_groups_discover.cmake from the listing of ${TEST_EXECUTABLE}\n")
# One entry: NAME runs the tests that FILTER names; COUNT of them.
macro(add_group name filter count)
  # Until ctest has timed them, the entries start in the order of their tests' number (ctest then
  # averages what it measured into the cost).
  math(EXPR cost "4 + ${TEST_SECONDS} * ${count}")
  string(APPEND out
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES"
    " WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]"
    " TIMEOUT ${TEST_TIMEOUT} COST ${cost} LABELS unit)\n")
endmacro()

# Small suites next to each other go together up to TEST_MAX tests; a larger suite is cut in parts
# of about equal size.
set(pack_names "")
set(pack_filter "")
set(pack_count 0)
macro(flush_pack)
  if(pack_count GREATER 0)
    list(JOIN pack_names "+" joined)
    list(JOIN pack_filter ":" joined_filter)
    add_group("${TEST_PREFIX}.${joined}" "${joined_filter}" ${pack_count})
  endif()
  set(pack_names "")
  set(pack_filter "")
  set(pack_count 0)
endmacro()

foreach(suite IN LISTS suites)
  list(LENGTH tests_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  if(count GREATER TEST_MAX)
    flush_pack()
    math(EXPR parts "(${count} + ${TEST_MAX} - 1) / ${TEST_MAX}")
    math(EXPR last_part "${parts} - 1")
    foreach(part RANGE ${last_part})
      # Part `part` holds the tests from count*part/parts on.
      math(EXPR first "${count} * ${part} / ${parts}")
      math(EXPR end "${count} * (${part} + 1) / ${parts} - 1")
      set(names "")
      foreach(i RANGE ${first} ${end})
        list(GET tests_${suite} ${i} test)
        list(APPEND names "${suite}.${test}")
      endforeach()
      list(JOIN names ":" filter)
      math(EXPR number "${part} + 1")
      math(EXPR size "${end} - ${first} + 1")
      add_group("${TEST_PREFIX}.${suite}.${number}" "${filter}" ${size})
    endforeach()
    continue()
  endif()
  math(EXPR with "${pack_count} + ${count}")
  if(with GREATER TEST_MAX)
    flush_pack()
  endif()
  list(APPEND pack_names "${suite}")
  list(APPEND pack_filter "${suite}.*")
  math(EXPR pack_count "${pack_count} + ${count}")
endforeach()
flush_pack()

file(WRITE "${TESTS_FILE}" "${out}")
