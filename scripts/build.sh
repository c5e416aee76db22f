#!/usr/bin/env bash
# build.sh BUILDDIR [SANITIZER]: configures and builds one tree (SANITIZER: address or thread).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
san=${2:-}
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKQ_SANITIZE="$san" >/dev/null
cmake --build "$dir" -j "$(nproc)"
