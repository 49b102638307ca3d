# The example host of docs/companion.txt, taken from the text at build time and compiled as it is
# written, as C, with our warnings; then run as the host of the real numvue.exe by a driver that
# checks what the text promises (tests/companion_example/). The text and the test cannot drift.
set(NUMVUE_COMPANION_DOC ${CMAKE_CURRENT_SOURCE_DIR}/docs/companion.txt)
set(NUMVUE_COMPANION_EXAMPLE ${CMAKE_CURRENT_BINARY_DIR}/companion_example/host.c)
add_custom_command(
  OUTPUT ${NUMVUE_COMPANION_EXAMPLE}
  COMMAND ${CMAKE_COMMAND} -DDOC=${NUMVUE_COMPANION_DOC} -DOUT=${NUMVUE_COMPANION_EXAMPLE}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/extract_companion_example.cmake
  DEPENDS ${NUMVUE_COMPANION_DOC} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/extract_companion_example.cmake
  COMMENT "Taking the example host out of docs/companion.txt")
add_executable(companion_example_host ${NUMVUE_COMPANION_EXAMPLE})
set_source_files_properties(${NUMVUE_COMPANION_EXAMPLE} PROPERTIES LANGUAGE C)
set_target_properties(companion_example_host PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_link_options(companion_example_host PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(companion_example_host)

add_executable(run_companion_example tests/companion_example/run_companion_example.cpp)
target_link_options(run_companion_example PRIVATE ${NUMVUE_TEST_LINK})
target_compile_definitions(run_companion_example PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
numvue_warnings(run_companion_example)
add_dependencies(run_companion_example companion_example_host numvue)
if(NUMVUE_WINE_TESTS)
  add_test(NAME companion_example
           COMMAND run_companion_example $<TARGET_FILE:companion_example_host> $<TARGET_FILE:numvue>)
  set_tests_properties(companion_example PROPERTIES TIMEOUT 300)
endif()
