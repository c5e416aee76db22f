#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the library.
set -euo pipefail

packages=(g++ cmake make libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev sqlite3 libboost-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
