# numvue-cli: the dialog's own readers and formatters on the command line. Built natively for
# Linux and, in the Windows trees, as the console program numvue-cli.exe that the download
# carries beside numvue.exe: built like numvue.exe (small, statically linked so that it imports
# system DLLs only, reproducible), but for the console.
file(GLOB NUMVUE_CLI_SOURCES CONFIGURE_DEPENDS cli/*.cpp)
add_executable(numvue-cli ${NUMVUE_CLI_SOURCES})
target_link_libraries(numvue-cli PRIVATE numvue_pure)
numvue_warnings(numvue-cli)

set(NUMVUE_CLI_TEST ${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/numvue_cli_test.sh)
if(WIN32)
  set(NUMVUE_CLI_LINK ${NUMVUE_PRODUCT_LINK})
  list(REMOVE_ITEM NUMVUE_CLI_LINK -mwindows)
  target_compile_options(numvue-cli PRIVATE ${NUMVUE_PRODUCT_FLAGS})
  target_link_options(numvue-cli PRIVATE ${NUMVUE_CLI_LINK})
  if(NUMVUE_WINE_TESTS)
    # The whole contract under Wine, once: each of its two hundred starts costs up to a few
    # seconds under Wine on a busy machine (the whole run: 8 minutes at load 17), and as much
    # under the 32-bit Wine's emulator, so the 64-bit tree runs it. Both trees check that the
    # program writes the native program's very bytes for a table of values, in a few starts.
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
      add_test(NAME numvue_cli_contract COMMAND ${NUMVUE_CLI_TEST} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:numvue-cli>)
      set_tests_properties(numvue_cli_contract PROPERTIES TIMEOUT 3600)  # 868 s at load 25; 180 starts: 1215 s at load 12-18
    endif()
    set(NUMVUE_NATIVE_CLI ${CMAKE_SOURCE_DIR}/build/native/numvue-cli CACHE FILEPATH
        "The native numvue-cli that the Windows one is compared with (skipped where it is missing)")
    add_test(NAME numvue_cli_same_as_native
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/same_as_native.sh ${NUMVUE_NATIVE_CLI}
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:numvue-cli>)
    set_tests_properties(numvue_cli_same_as_native PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
  endif()
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    add_test(NAME numvue_cli_footprint
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/exe_footprint.sh $<TARGET_FILE:numvue-cli> ${CMAKE_OBJDUMP})
    set_tests_properties(numvue_cli_footprint PROPERTIES TIMEOUT 120)
  endif()
else()
  add_test(NAME numvue_cli_contract COMMAND ${NUMVUE_CLI_TEST} $<TARGET_FILE:numvue-cli>)
  set_tests_properties(numvue_cli_contract PROPERTIES TIMEOUT 300)
endif()
