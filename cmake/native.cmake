# Native-only targets: the exhaustive float check, benchmarks and fuzz targets.

# textToFloat(floatToText(bits)) == bits over every zero and normal pattern (or a sample of them).
add_executable(float_roundtrip_check tools/float_roundtrip_check.cpp)
target_link_libraries(float_roundtrip_check PRIVATE numvue_pure Threads::Threads)
numvue_warnings(float_roundtrip_check)
add_test(NAME float_roundtrip_sample COMMAND float_roundtrip_check --sample 64)
set_tests_properties(float_roundtrip_sample PROPERTIES TIMEOUT 120)  # under a second

# textToFloat against the answer a text is made with and against glibc's strtof: the halfway
# classes over a sample of every exponent, and a sample of random texts (--random 1000000000 by hand).
add_executable(float_reading_check tools/float_reading_check.cpp)
target_link_libraries(float_reading_check PRIVATE numvue_pure Threads::Threads)
numvue_warnings(float_reading_check)
add_test(NAME float_reading_classes COMMAND float_reading_check --classes 12)
add_test(NAME float_reading_random_sample COMMAND float_reading_check --random 2000000)
set_tests_properties(float_reading_classes float_reading_random_sample PROPERTIES TIMEOUT 600)

# floatToText's text against a second reading of its rules (directed rounding by the hardware,
# powers of ten from strtod): every digit, not only what reads back. The reference switches the
# rounding mode, so the compiler must not fold or move its arithmetic (-frounding-math).
add_library(float_text_directed_reference STATIC tests/float_text_directed_reference.cpp)
target_include_directories(float_text_directed_reference PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(float_text_directed_reference PRIVATE ${NUMVUE_FLOAT_FLAGS} -frounding-math)
numvue_warnings(float_text_directed_reference)
add_executable(float_text_reference_check tools/float_text_reference_check.cpp)
target_link_libraries(float_text_reference_check PRIVATE numvue_pure float_text_directed_reference Threads::Threads)
numvue_warnings(float_text_reference_check)
add_test(NAME float_text_reference_sample COMMAND float_text_reference_check --sample 64)
set_tests_properties(float_text_reference_sample PROPERTIES TIMEOUT 120)  # under a second

# Where GoogleTest's sources are missing, the tree still configures and builds numvue-cli
# (checked once, by the g++ tree, not again by the fuzz tree).
if(NOT NUMVUE_FUZZ)
  add_test(NAME builds_without_googletest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/builds_without_googletest.sh ${CMAKE_CURRENT_SOURCE_DIR})
  # It configures and builds a tree: under a minute on a busy machine.
  set_tests_properties(builds_without_googletest PROPERTIES TIMEOUT 900)
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB NUMVUE_BENCHES CONFIGURE_DEPENDS bench/*.cpp)
  if(NUMVUE_BENCHES)
    # Run by hand (see the README), so built on request only.
    add_executable(codec_bench EXCLUDE_FROM_ALL ${NUMVUE_BENCHES})
    target_link_libraries(codec_bench PRIVATE numvue_pure benchmark::benchmark)
    numvue_warnings(codec_bench)
  endif()
endif()

# libFuzzer targets with ASan and UBSan; built only when clang is the compiler
# (./test builds them in a separate clang build tree).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NUMVUE_FUZZ)
  set(NUMVUE_SANITIZE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  # The pure code compiled once with the sanitizers, shared by every fuzz target.
  add_library(numvue_pure_fuzz STATIC ${NUMVUE_PURE_SOURCES})
  target_include_directories(numvue_pure_fuzz PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(numvue_pure_fuzz PUBLIC ${NUMVUE_FLOAT_FLAGS} -g -O1 ${NUMVUE_SANITIZE})
  file(GLOB NUMVUE_FUZZERS CONFIGURE_DEPENDS fuzz/*_fuzz.cpp)
  foreach(source ${NUMVUE_FUZZERS})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE numvue_pure_fuzz)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    # A short run per target in the test suite, seeded with the corpus kept in the repository;
    # longer runs are scripts/fuzz-campaign. libFuzzer writes new inputs into its first corpus
    # directory, so that is a scratch directory in the build tree, emptied before each run: the
    # kept corpus is only read. A new target without a kept corpus yet starts from nothing.
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/fuzz-scratch/${name})
    add_test(NAME ${name}
             COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && { [ -d \"$3\" ] || set -- \"$1\" \"$2\" \"$1\"; } && exec \"$2\" -runs=100000 -max_len=128 -seed=1 \"$1\" \"$3\""
                     fuzz-test ${scratch} $<TARGET_FILE:${name}> ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endforeach()
endif()

# The runner of the process tests and the 32-bit dialog tests (tests/run_in_rounds.sh) against a
# stand-in test program: what it runs again, and only under the emulator, what it reports as
# skipped, retried or failed. A script, the same in every tree: the native tree runs it, not the
# fuzz tree again.
if(NOT NUMVUE_FUZZ)
  add_test(NAME run_in_rounds COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_in_rounds_check.sh)
  set_tests_properties(run_in_rounds PROPERTIES TIMEOUT 120)  # seconds
endif()
