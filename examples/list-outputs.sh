#!/usr/bin/env bash
# Names every file the example wrote into its output folder, each with its kind: the file names
# follow the text language the installation was registered in, so they are read from the folder.
# The host profile that examples/prepare-profile.sh makes there is the run's, not an output.
# Usage: examples/list-outputs.sh OUTPUT_FOLDER
set -euo pipefail
folder=${1%/}

kind() {
    case "$1" in
    *.kdw) echo "the drawing" ;;
    *.bak) echo "the drawing as it was before its last save" ;;
    *.pdf) echo "PDF" ;;
    *.abs) echo "BVBS bending data" ;;
    *.xlsx) echo "workbook" ;;
    *.svg) echo "picture" ;;
    *.dump) echo "every object of the drawing with its filed values" ;;
    *) echo "" ;;
    esac
}

find "$folder" -path "$folder/profile" -prune -o -type f -print | LC_ALL=C sort | while IFS= read -r file; do
    printf '  %-40s %s\n' "$file" "$(kind "$file")"
done
