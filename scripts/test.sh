#!/usr/bin/env bash
# Installs what is missing, builds everything (the programs, the tests, the fuzz
# corpus replays and the benchmarks) and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
cmake -S . -B build -G Ninja -DTAVRO_BUILD_TESTS=ON -DTAVRO_BUILD_BENCH=ON
cmake --build build
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
