#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${KOBAR_TEST_BUILD_DIR:-build-test}
# Line tables only: enough for sanitizer reports, and much quicker to build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKOBAR_SANITIZE=ON -DKOBAR_BENCH=OFF
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
