#!/usr/bin/env bash
# Installs the packages the build needs, where they are missing (Debian; run as root or with sudo).
set -euo pipefail
packages=(cmake ninja-build g++ lld ccache pkg-config libgtest-dev libbenchmark-dev libsqlite3-dev
          libhpdf-dev libstb-dev libxlsxwriter-dev libfreetype-dev fonts-liberation fonts-urw-base35 qpdf
          poppler-utils python3-openpyxl)
missing=()
for p in "${packages[@]}"; do
    # A package removed but not purged is still known to dpkg -s; only "installed" counts.
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
