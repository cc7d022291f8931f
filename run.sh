#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQUENDARA_TESTS=OFF -DQUENDARA_BENCH=OFF >/dev/null
cmake --build build/release --target quendara
exec ./build/release/quendara "$@"
