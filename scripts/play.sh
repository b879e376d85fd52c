#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: Volume 1 by default,
# Volume 2 with the argument 2.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
case "${1:-1}" in
  2) exec build/TavrovII/TavrovII ;;
  *) exec build/Tavro/Tavro ;;
esac
