#!/usr/bin/env bash
# build.sh BUILDDIR [SANITIZER [TARGET]]: configures and builds one tree (SANITIZER: address,
# thread or empty; TARGET: one target instead of everything).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
san=${2:-}
target=${3:-all}
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKQ_SANITIZE="$san" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "$target"
