#!/usr/bin/env bash
# Installs what is missing to build and play, builds the two programs and their
# media (a release build in build-play/, without the tests, fuzz replays and
# benchmarks) and starts the game: Volume 1 by default, Volume 2 with the
# argument 2.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVRO_BUILD_TESTS=OFF -DTAVRO_BUILD_BENCH=OFF -DTAVRO_FUZZ=OFF -DTAVRO_SANITIZE=OFF >/dev/null
cmake --build build-play --target Tavro TavrovII
case "${1:-1}" in
  2) exec build-play/TavrovII/TavrovII ;;
  *) exec build-play/Tavro/Tavro ;;
esac
