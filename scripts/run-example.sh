#!/usr/bin/env bash
# Sets up, builds, and runs the example drawing script through the host program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The host, the modules and the application folder; the tests are scripts/test.sh's.
cmake --build build --target kobar_app
mkdir -p out
# The demo's host profile, made anew and prepared as Kobar's start program prepares one: the
# application's plot configurations and plot style tables in the profile's folders.
profile=out/profile
rm -rf "$profile"
mkdir -p "$profile/Plotters" "$profile/Plot Styles"
cp build/app/Plotters/* "$profile/Plotters/"
cp build/app/Plotstyles/* "$profile/Plot Styles/"
# No PDF printer driver is installed here: the user's plot configuration is the host's own PDF
# output, an application setting that no command changes.
python3 - build/app/databases/Appldata.db3 <<'PY'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as database:
    database.execute("UPDATE tbl_Appl_Setting SET dataValue = 'kobar_brics_pdf.pc3' WHERE dataName = 'userPlotConfig'")
PY
build/bin/cadhost --app build/app --profile "$profile" --script examples/demo.scr
