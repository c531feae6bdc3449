#!/usr/bin/env bash
# Sets up, builds, and runs the example drawing script through the host program; then names the
# files it wrote.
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
while IFS='|' read -r file what; do
    if [ -f "out/$file" ]; then
        printf '  %-36s %s\n' "out/$file" "$what"
    fi
done <<'FILES'
demo.kdw|the drawing (opened again at the end)
demo_Plotdateien/demo_Plan.pdf|the A3 sheet of the whole drawing at 1:50
demo_Biegeliste.pdf|the bending schedule of every position
demo_Biegeliste.abs|the BVBS bending data of every position
demo_Mattenliste.pdf|the quantity list of the welded meshes
demo_Koordliste_1.xlsx|the slab's corner points as a workbook
demo.svg|the drawing as a picture
demo.dump|every object of the drawing with its filed values
FILES
