#!/usr/bin/env bash
# Sets up, builds, and runs the example drawing script through the host program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/bin/cadhost ]; then
    mkdir -p out
    build/bin/cadhost --app build/app --script examples/demo.scr
else
    echo "the host program is not built yet"
fi
