# Builds that check the code while it runs, each configured in a build folder of its own:
#   JUREX_SANITIZE=ON  everything under AddressSanitizer (with LeakSanitizer) and
#                      UndefinedBehaviorSanitizer, stopping at the first finding; the whole test
#                      suite runs in it (scripts/sanitize-test.sh).
#   JUREX_FUZZ=ON      the libFuzzer targets of fuzz/ (clang only), with the project's code under the
#                      same sanitizers and instrumented for coverage (scripts/fuzz.sh).
option(JUREX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(JUREX_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)

if(JUREX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "JUREX_FUZZ needs clang and libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++ "
                        "(Debian: clang libclang-rt-14-dev libfuzzer-14-dev).")
  endif()
  # Coverage for the fuzzer in every library; the fuzz targets link libFuzzer itself (fuzz/).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(JUREX_SANITIZE OR JUREX_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
