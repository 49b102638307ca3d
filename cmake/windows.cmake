# Windows-only targets: numvue.exe and the tests that drive the real dialog under Wine.
enable_language(RC)

# A tree whose programs this machine cannot run (the 32-bit build where the kernel has no IA-32
# emulation) builds everything but registers only the checks that need no Wine.
option(NUMVUE_WINE_TESTS "Register the tests that run the Windows programs under Wine" ON)
if(NOT NUMVUE_WINE_TESTS AND NUMVUE_HAVE_GTEST)
  set_tests_properties(codec_tests PROPERTIES DISABLED TRUE)
endif()

# What the shipped 32-bit program must be: small, and importing system DLLs only.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  add_test(NAME exe_footprint
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/exe_footprint.sh $<TARGET_FILE:numvue> ${CMAKE_OBJDUMP})
  # The same sources built again in another folder give the same bytes (it builds the two
  # programs of the download alone).
  add_test(NAME reproducible_exe
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/reproducible_exe.sh $<TARGET_FILE:numvue>
                   ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_TOOLCHAIN_FILE} $<TARGET_FILE:numvue-cli>)
  # Seconds for the first; two builds, about a minute and a half on a busy machine, for the second.
  set_tests_properties(exe_footprint PROPERTIES TIMEOUT 120)
  set_tests_properties(reproducible_exe PROPERTIES TIMEOUT 1200)
endif()

# Both builds of the download's programs say in their PE header that they are programs for Windows
# Vista and later.
add_test(NAME pe_subsystem_version
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/pe_subsystem_version.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:numvue>
                 $<TARGET_FILE:numvue-cli>)
set_tests_properties(pe_subsystem_version PROPERTIES TIMEOUT 120)  # seconds

# Everything the program is made of apart from its entry point, so that the in-process
# dialog tests run exactly the code that numvue.exe runs.
file(GLOB NUMVUE_WIN32_SOURCES CONFIGURE_DEPENDS
     app/*.cpp value/*.cpp editing/*.cpp support/*.cpp)
list(TRANSFORM NUMVUE_PURE_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE pure_paths)
list(REMOVE_ITEM NUMVUE_WIN32_SOURCES ${pure_paths} ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)

# Small and self-contained: no exceptions or RTTI, size-optimised, the C++ runtime linked in,
# so that the program imports system DLLs only.
# Reproducible as well: the same commit gives the same bytes in any folder at any time, so no
# source or build path reaches the program (__FILE__ and the like) and the PE header's time stamp
# is zero (the resource compiler writes none).
set(NUMVUE_PRODUCT_FLAGS -Os -fno-exceptions -fno-rtti -fno-threadsafe-statics -ffunction-sections -fdata-sections
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=  -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# The 32-bit build needs no unwind tables: its exception handlers' frames are linked on the stack.
# The 64-bit build keeps them. x86-64 Windows walks a thread's frames by them when it dispatches an
# exception; without them an exception raised below the program's code (in a system function it
# called, and not handled there) could reach neither the program's window procedure barriers
# (support/fault_barrier.h) nor the top of its thread.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  list(APPEND NUMVUE_PRODUCT_FLAGS -fno-asynchronous-unwind-tables)
endif()
# Subsystem version 6.0: a program for Windows Vista and later, as the manifest says too (the
# linker's default is 4.0 for i686 and 5.2 for x86-64).
set(NUMVUE_PRODUCT_LINK -static -s -Wl,--gc-sections -mwindows -Wl,--no-insert-timestamp
    -Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,0)
target_compile_options(numvue_pure PRIVATE ${NUMVUE_PRODUCT_FLAGS})

add_library(numvue_win32 STATIC ${NUMVUE_WIN32_SOURCES})
# The icons' drawing takes square roots: as the processor's instruction, with no errno to set.
set_source_files_properties(support/icon_drawing.cpp PROPERTIES COMPILE_OPTIONS -fno-math-errno)
target_link_libraries(numvue_win32 PUBLIC numvue_pure comctl32 gdi32 user32 advapi32 kernel32)
target_compile_definitions(numvue_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX STRICT)
target_compile_options(numvue_win32 PRIVATE ${NUMVUE_PRODUCT_FLAGS})
numvue_warnings(numvue_win32)

# The manifest names the processor: x86 for the shipped 32-bit program, amd64 for the 64-bit build.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(NUMVUE_MANIFEST_ARCH amd64)
else()
  set(NUMVUE_MANIFEST_ARCH x86)
endif()
configure_file(res/numvue.manifest.in ${CMAKE_BINARY_DIR}/res/numvue.manifest.full @ONLY)
# The program carries the manifest without its comments and line breaks: the same XML, a few hundred
# bytes smaller. (Each line break becomes a blank where it separates attributes, nothing between
# tags; the program's tests read the result as XML.)
file(READ ${CMAKE_BINARY_DIR}/res/numvue.manifest.full NUMVUE_MANIFEST)
string(REGEX REPLACE "<!--[^>]*-->" "" NUMVUE_MANIFEST "${NUMVUE_MANIFEST}")
string(REGEX REPLACE ">[ \t\r\n]+<" "><" NUMVUE_MANIFEST "${NUMVUE_MANIFEST}")
string(REGEX REPLACE "[\r\n][ \t\r\n]*" " " NUMVUE_MANIFEST "${NUMVUE_MANIFEST}")
string(STRIP "${NUMVUE_MANIFEST}" NUMVUE_MANIFEST)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/res/numvue.manifest CONTENT "${NUMVUE_MANIFEST}" @ONLY)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I ${CMAKE_BINARY_DIR}/res -I ${CMAKE_CURRENT_SOURCE_DIR}/res")
set(NUMVUE_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/res/numvue.rc)
# The resource compiler's dependency scan misses the files that the script takes in whole.
file(GLOB NUMVUE_ICON_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/*.ico)
set_source_files_properties(${NUMVUE_RESOURCES} PROPERTIES
                            OBJECT_DEPENDS "${NUMVUE_ICON_FILES};${CMAKE_BINARY_DIR}/res/numvue.manifest")
add_executable(numvue WIN32 app/main.cpp ${NUMVUE_RESOURCES})
target_link_libraries(numvue PRIVATE numvue_win32)
target_compile_options(numvue PRIVATE ${NUMVUE_PRODUCT_FLAGS})
target_link_options(numvue PRIVATE ${NUMVUE_PRODUCT_LINK})
numvue_warnings(numvue)

# Test programs link statically too, so that Wine needs no MinGW DLLs beside them.
set(NUMVUE_TEST_LINK -static)
# What every GoogleTest program of these builds carries: the redirection of imports that several
# tests use, and the quieting of debug output under the 32-bit emulator that keeps a failed or
# skipped check from ending the program there (tests/helpers/quiet_debug_output.cpp).
add_library(numvue_gtest_windows OBJECT tests/helpers/redirected_import.cpp tests/helpers/quiet_debug_output.cpp)
target_include_directories(numvue_gtest_windows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
numvue_warnings(numvue_gtest_windows)
if(NUMVUE_HAVE_GTEST)
  target_link_options(codec_tests PRIVATE ${NUMVUE_TEST_LINK})
  target_link_libraries(codec_tests PRIVATE numvue_gtest_windows)
endif()

# Helpers of the tests, built beside them. A DLL of hooks that makes a DS_SYSMODAL dialog topmost
# at creation, as Windows does and Wine does not, injected by the process tests into numvue.exe's
# thread; and a program that holds the clipboard open, as another program may.
add_library(topmost_at_creation SHARED tests/helpers/topmost_at_creation.cpp)
set_target_properties(topmost_at_creation PROPERTIES PREFIX "")
target_include_directories(topmost_at_creation PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(topmost_at_creation PRIVATE user32)
target_link_options(topmost_at_creation PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(topmost_at_creation)
# A DLL that records, inside numvue.exe, what the program hands MessageBoxA (the crash box).
add_library(message_box_capture SHARED tests/helpers/message_box_capture.cpp tests/helpers/redirected_import.cpp)
set_target_properties(message_box_capture PROPERTIES PREFIX "")
target_include_directories(message_box_capture PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(message_box_capture PRIVATE user32)
target_link_options(message_box_capture PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(message_box_capture)
add_executable(clipboard_holder tests/helpers/clipboard_holder.cpp)
target_include_directories(clipboard_holder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(clipboard_holder PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(clipboard_holder)

if(NUMVUE_HAVE_GTEST)
# A failed and a skipped check are reported and the run goes on, wherever the tests run (under the
# 32-bit emulator too): a probe that fails and skips on purpose, checked by a script.
add_executable(failure_probe tests/failure_probe/failure_probe.cpp)
target_link_libraries(failure_probe PRIVATE numvue_gtest_windows GTest::gtest_main)
target_link_options(failure_probe PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(failure_probe)
if(NUMVUE_WINE_TESTS)
  add_test(NAME failure_report
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/failure_probe/failure_report_check.sh $<TARGET_FILE:failure_probe>
                   ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(failure_report PROPERTIES TIMEOUT 120)  # seconds; a few under the emulator
endif()

# In-process tests of the dialog: they create the real dialog from the real template and drive
# it with messages.
file(GLOB NUMVUE_DIALOG_TESTS CONFIGURE_DEPENDS tests/win32/*.cpp)
add_executable(dialog_tests ${NUMVUE_DIALOG_TESTS} tests/helpers/topmost_at_creation.cpp
               tests/helpers/smaller_work_area.cpp ${NUMVUE_RESOURCES})
target_include_directories(dialog_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(dialog_tests PRIVATE numvue_win32 numvue_gtest_windows GTest::gtest)
# Its entry can run the checks of the look at one DPI alone, as a child of the DPI tests.
target_compile_definitions(dialog_tests PRIVATE NUMVUE_LOOK_CHECKS)
target_link_options(dialog_tests PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(dialog_tests)
add_dependencies(dialog_tests clipboard_holder)
if(NUMVUE_WINE_TESTS AND CMAKE_SYSTEM_PROCESSOR STREQUAL "i686" AND CMAKE_CROSSCOMPILING_EMULATOR)
  # The code-page tests need a code page of their own (below). Under the 32-bit emulator Wine now
  # and then brings the program down, as it does the process tests': in rounds, as they run
  # (tests/run_in_rounds.sh), and only a test that fell runs again, there alone.
  add_test(NAME dialog_tests
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_in_rounds.sh --round-limit 2400 $<TARGET_FILE:dialog_tests>
                   ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(dialog_tests PROPERTIES ENVIRONMENT "GTEST_FILTER=-AnsiCodePage*:CodePage*" TIMEOUT 4000)
elseif(NUMVUE_WINE_TESTS)
  add_test(NAME dialog_tests COMMAND dialog_tests --gtest_filter=-AnsiCodePage*:CodePage*)
  set_tests_properties(dialog_tests PROPERTIES TIMEOUT 3600)  # 388 s on two cores at load 15; 1074 s at load 17
endif()

# The TXT field and the copy under the ANSI code pages users have. Each code page has a Wine prefix
# of its own (ended after each run), and the Unix locale that gives Wine that code page (LC_CTYPE).
# The user locale (LC_MESSAGES) gives Wine the keyboard layout, whose code page both the typing of
# an ANSI window and the system's own conversion of a copied CF_TEXT to Unicode go by: the typing
# tests run with the layout of the code page, as a user types (1252's with a Russian layout, as a
# Western user who also writes Russian); the copy runs with a layout of another code page, where
# the text the system would make from CF_TEXT alone is not the one shown. The "shown" runs look at
# the bytes that show as nothing under the code pages that have them (controls, bidirectional marks,
# combining marks). Every byte in every position (AnsiCodePageTxt, about a minute each on a busy
# machine) runs under the double-byte code pages, where bytes pair up; these runs have the label
# "every_byte", which ./test --quick leaves out. The "all" runs are the whole dialog suite under a
# Japanese and under a Russian desktop (code page, layout and the system's own texts), label
# "desktops", which ./test --quick leaves out too.
# Each run: code page, LC_CTYPE, LC_MESSAGES, what it holds, its tests.
if(NUMVUE_WINE_TESTS AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(NUMVUE_CODE_PAGE_RUNS
      "932 ja_JP ja_JP typing CodePage932*:AnsiCodePageShown*"
      "932 ja_JP en_US every_byte AnsiCodePageTxt*"
      "932 ja_JP en_US copy AnsiCodePageCopy*"
      "932 ja_JP ja_JP all -AnsiCodePage*:CodePage*"
      "936 zh_CN en_US every_byte AnsiCodePageTxt*"
      "936 zh_CN en_US copy AnsiCodePageCopy*"
      "949 ko_KR en_US every_byte AnsiCodePageTxt*"
      "949 ko_KR en_US copy AnsiCodePageCopy*"
      "950 zh_TW en_US every_byte AnsiCodePageTxt*"
      "950 zh_TW en_US copy AnsiCodePageCopy*"
      "1251 ru_RU ru_RU typing CodePage1251*:AnsiCodePageShown*"
      "1251 ru_RU en_US copy AnsiCodePageCopy*"
      "1251 ru_RU ru_RU all -AnsiCodePage*:CodePage*"
      "1252 en_US ru_RU typing CodePage1252*:AnsiCodePageShown*"
      "1252 en_US ru_RU copy AnsiCodePageCopy*"
      "1255 he_IL he_IL shown AnsiCodePageShown*"
      "1256 ar_EG ar_EG shown AnsiCodePageShown*"
      "1258 vi_VN vi_VN shown AnsiCodePageShown*"
      "874 th_TH th_TH shown AnsiCodePageShown*")
  foreach(run IN LISTS NUMVUE_CODE_PAGE_RUNS)
    string(REPLACE " " ";" run "${run}")
    list(GET run 0 code_page)
    list(GET run 1 system_locale)
    list(GET run 2 user_locale)
    list(GET run 3 what)
    list(GET run 4 filter)
    set(name dialog_tests_cp${code_page}_${what})
    add_test(NAME ${name}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/wine-run-and-end $<TARGET_FILE:dialog_tests>
                     --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES
      TIMEOUT 900
      ENVIRONMENT_MODIFICATION
        "WINEPREFIX=set:${CMAKE_BINARY_DIR}/wineprefix-cp${code_page};LANG=set:${system_locale}.UTF-8;LC_CTYPE=set:${system_locale}.UTF-8;LC_MESSAGES=set:${user_locale}.UTF-8;LC_ALL=unset:")
    if(what STREQUAL "every_byte")
      set_tests_properties(${name} PROPERTIES LABELS every_byte)
    elseif(what STREQUAL "all")
      set_tests_properties(${name} PROPERTIES LABELS desktops)
    endif()
  endforeach()
endif()

# Timing figures (tests/timing): one HEX keystroke in process, the slowest actions, the platform's
# own cost of the same actions, pastes against every clipboard edge, a companion's start and end.
# They are printed for the record and checked only in that each timed action did its work; the
# bound that guards response times is one dialog test. CTest label "figures", which ./test --quick
# leaves out; taken with the 64-bit build, whose Wine runs natively here.
file(GLOB NUMVUE_TIMING_TESTS CONFIGURE_DEPENDS tests/timing/*.cpp)
add_executable(timing_tests ${NUMVUE_TIMING_TESTS} ${NUMVUE_RESOURCES}
               tests/win32/dialog_main.cpp tests/win32/dialog_fixture.cpp tests/win32/clipboard_states.cpp
               tests/win32/clipboard_stand_in.cpp tests/win32/text_blocks.cpp
               tests/process/numvue_process.cpp tests/process/test_host.cpp tests/process/whole_file.cpp
               tests/process/settings_text.cpp tests/process/utf8_path.cpp)
target_include_directories(timing_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(timing_tests PRIVATE numvue_win32 numvue_gtest_windows GTest::gtest)
target_link_options(timing_tests PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(timing_tests)
add_dependencies(timing_tests clipboard_holder numvue)
if(NUMVUE_WINE_TESTS AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME timing_figures COMMAND timing_tests $<TARGET_FILE:numvue>)
  set_tests_properties(timing_figures PROPERTIES LABELS figures TIMEOUT 1800)
else()
  set_target_properties(timing_tests PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()

# Tests of the real numvue.exe as a separate process: command line, settings file, companion
# mode with a stand-in host, crash log, exit codes.
file(GLOB NUMVUE_PROCESS_TESTS CONFIGURE_DEPENDS tests/process/*.cpp)
if(NUMVUE_PROCESS_TESTS)
  add_executable(process_tests ${NUMVUE_PROCESS_TESTS} tests/helpers/smaller_work_area.cpp)
  target_include_directories(process_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(process_tests PRIVATE numvue_pure numvue_gtest_windows GTest::gtest user32 gdi32 version)
  target_link_options(process_tests PRIVATE ${NUMVUE_TEST_LINK})
  target_compile_definitions(process_tests PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  numvue_warnings(process_tests)
  add_dependencies(process_tests numvue fault_probe topmost_at_creation message_box_capture)
  if(NUMVUE_WINE_TESTS AND CMAKE_CROSSCOMPILING_EMULATOR)
    # One program for all of them, run by a script that goes on after a test that brings the program
    # down and, under the 32-bit emulator only, runs a test that fell once more (tests/run_in_rounds.sh).
    set(NUMVUE_PROCESS_ROUNDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_in_rounds.sh --argument $<TARGET_FILE:numvue>
        --left-out ${CMAKE_CURRENT_SOURCE_DIR}/tests/process/not_under_emulation $<TARGET_FILE:process_tests>)
    add_test(NAME process_tests COMMAND ${NUMVUE_PROCESS_ROUNDS} ${CMAKE_CROSSCOMPILING_EMULATOR})
    # 596 s for the 64-bit build at load 20; a hung test costs one start's limit (the runner's
    # --round-limit, 1500 s) and fails by its name.
    set_tests_properties(process_tests PROPERTIES TIMEOUT 3600)
    # All of them again under a Japanese (932) and a Russian (1251) desktop: code page, keyboard
    # layout and the system's own texts, in the prefixes of the dialog tests' runs of those code
    # pages (above), ended after each run.
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
      foreach(run "932 ja_JP" "1251 ru_RU")
        string(REPLACE " " ";" run "${run}")
        list(GET run 0 code_page)
        list(GET run 1 locale)
        set(name process_tests_cp${code_page}_all)
        add_test(NAME ${name}
                 COMMAND ${NUMVUE_PROCESS_ROUNDS} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/wine-run-and-end)
        set_tests_properties(${name} PROPERTIES
          TIMEOUT 3600
          LABELS desktops
          ENVIRONMENT_MODIFICATION
            "WINEPREFIX=set:${CMAKE_BINARY_DIR}/wineprefix-cp${code_page};LANG=set:${locale}.UTF-8;LC_CTYPE=set:${locale}.UTF-8;LC_MESSAGES=set:${locale}.UTF-8;LC_ALL=unset:")
      endforeach()
    endif()
  elseif(NUMVUE_WINE_TESTS)
    add_test(NAME process_tests COMMAND process_tests $<TARGET_FILE:numvue>)
    set_tests_properties(process_tests PROPERTIES TIMEOUT 3600)
  endif()
endif()
endif()  # NUMVUE_HAVE_GTEST

# The crash path of the shipped 32-bit program, checked by a plain program outside the test
# framework (scripts/emulator-faults runs it under the 32-bit Wine session).
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  add_executable(crash_path_check tests/crash_check/crash_path_check.cpp tests/process/crash_faults.cpp
                 tests/process/crash_record_lines.cpp tests/process/fault_code.cpp tests/process/platform_faults.cpp
                 tests/process/program_code.cpp tests/process/remote_code.cpp tests/process/utf8_path.cpp
                 tests/process/whole_file.cpp)
  target_include_directories(crash_path_check PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(crash_path_check PRIVATE numvue_pure)
  target_link_options(crash_path_check PRIVATE ${NUMVUE_TEST_LINK})
  target_compile_definitions(crash_path_check PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
  numvue_warnings(crash_path_check)
  add_dependencies(crash_path_check numvue fault_probe)
  # Fault by fault, as the cases of one entry; under the emulator the faults that do not come
  # through there are left out by name (tests/crash_check/not_under_emulation).
  if(NUMVUE_WINE_TESTS AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME crash_path_check
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/crash_check/run_crash_path_check.sh
                     $<TARGET_FILE:crash_path_check> $<TARGET_FILE:numvue> ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(crash_path_check PROPERTIES TIMEOUT 1500)
  endif()
endif()

# What the platform itself delivers for each fault, beside process_tests.exe: where an emulator
# delivers a hardware fault differently from Windows, the crash tests hold the program to that.
add_executable(fault_probe tests/fault_probe/fault_probe.cpp)
target_link_options(fault_probe PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(fault_probe)
# Whether code written into another process from outside reaches it, and whether it survives the
# end of a thread started from outside (scripts/emulator-faults).
add_executable(remote_probe tests/fault_probe/remote_probe.cpp)
target_link_options(remote_probe PRIVATE ${NUMVUE_TEST_LINK})
numvue_warnings(remote_probe)

# A minimal dialog program built the same way, the yardstick of the start-up measurement.
add_executable(minimal_dialog WIN32 bench/win32/minimal_dialog.cpp bench/win32/minimal_dialog.rc)
target_compile_options(minimal_dialog PRIVATE ${NUMVUE_PRODUCT_FLAGS})
target_link_options(minimal_dialog PRIVATE ${NUMVUE_PRODUCT_LINK})

# Start-up time of numvue.exe against the minimal dialog and the template dialog (run by hand; see the README).
add_executable(startup_bench bench/win32/startup_bench.cpp)
target_include_directories(startup_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(startup_bench PRIVATE ${NUMVUE_TEST_LINK})

# The README's pictures (scripts/screenshots): a driver that clicks and types into the running
# program from outside, and a small host window for companion mode.
add_executable(screenshot_driver tools/screenshot_driver.cpp)
target_link_options(screenshot_driver PRIVATE ${NUMVUE_TEST_LINK})
target_compile_definitions(screenshot_driver PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
numvue_warnings(screenshot_driver)
add_executable(demo_host tools/demo_host.cpp)
target_link_libraries(demo_host PRIVATE user32 gdi32)
target_link_options(demo_host PRIVATE ${NUMVUE_TEST_LINK})
target_compile_definitions(demo_host PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
numvue_warnings(demo_host)

# The platform's own cost: Numvue's template under a dialog procedure that does nothing.
add_executable(template_dialog WIN32 bench/win32/template_dialog.cpp ${NUMVUE_RESOURCES})
target_include_directories(template_dialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(template_dialog PRIVATE comctl32)
target_compile_options(template_dialog PRIVATE ${NUMVUE_PRODUCT_FLAGS})
target_link_options(template_dialog PRIVATE ${NUMVUE_PRODUCT_LINK})

# One HEX keystroke sent from another process into numvue.exe against the same keystroke into
# the template dialog's plain edit (run by hand; see the README).
add_executable(keystroke_bench bench/win32/keystroke_bench.cpp)
target_include_directories(keystroke_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(keystroke_bench PRIVATE ${NUMVUE_TEST_LINK})

# Each step of the dialog's initialisation, timed in process (run by hand; see the README).
add_executable(init_steps_bench bench/win32/init_steps_bench.cpp ${NUMVUE_RESOURCES})
target_include_directories(init_steps_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(init_steps_bench PRIVATE numvue_win32)
target_link_options(init_steps_bench PRIVATE ${NUMVUE_TEST_LINK})

# Programs that ./test does not run are built on request only (cmake --build ... --target NAME, or
# NUMVUE_TARGET=NAME scripts/build TREE): the benchmarks and yardsticks, the drivers of
# scripts/screenshots, and the probes of scripts/emulator-faults.
set_target_properties(minimal_dialog startup_bench template_dialog keystroke_bench init_steps_bench
                      screenshot_driver demo_host remote_probe PROPERTIES EXCLUDE_FROM_ALL TRUE)
