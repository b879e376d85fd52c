#!/usr/bin/env bash
# Builds everything once more in build-asan/ with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer, and runs the whole test suite there.
# Any finding ends the program that meets it, so its test fails and so does this
# script. Leaks inside system libraries are suppressed by library name in
# .ci/lsan.supp; project code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test
# Only what the tests need (no benchmarks), two jobs: CI machines are small.
cmake -S . -B build-asan -G Ninja -DTAVRO_SANITIZE=ON -DTAVRO_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j 2

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest --output-on-failure -j 2 "$@"
