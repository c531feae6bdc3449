#!/usr/bin/env bash
# Makes the demo's host profile afresh, as Kobar's start program prepares one: the application's
# plot configurations and plot style tables in the profile's folders. No PDF printer driver is
# installed here, so the host's own PDF output becomes the user's plot configuration, an application
# setting that no command changes.
# Usage: examples/prepare-profile.sh APPLICATION_FOLDER PROFILE_FOLDER
set -euo pipefail
app=$1
profile=$2
rm -rf "$profile"
mkdir -p "$profile/Plotters" "$profile/Plot Styles"
cp "$app"/Plotters/* "$profile/Plotters/"
cp "$app"/Plotstyles/* "$profile/Plot Styles/"
python3 - "$app/databases/Appldata.db3" <<'PY'
import sqlite3
import sys

database = sqlite3.connect(sys.argv[1])
with database:
    database.execute("UPDATE tbl_Appl_Setting SET dataValue = 'kobar_brics_pdf.pc3' WHERE dataName = 'userPlotConfig'")
database.close()
PY
