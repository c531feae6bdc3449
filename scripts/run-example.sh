#!/usr/bin/env bash
# Sets up, builds, and runs the example drawing script through the host program; then names the
# files it wrote, as they are named in the installation's language.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The host, the modules and the application folder; the tests are scripts/test.sh's.
cmake --build build --target kobar_app
# Each run writes its outputs afresh: the script answers no question about replacing a file.
rm -rf out
mkdir -p out
examples/prepare-profile.sh build/app out/profile
build/bin/cadhost --app build/app --profile out/profile --script examples/demo.scr

echo "== the example wrote"
examples/list-outputs.sh out
