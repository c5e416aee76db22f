#!/usr/bin/env bash
# ./test.sh: builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

# Memory errors (a cut text, a double free, a dangling registration) only show under a sanitizer.
"$root/scripts/build.sh" "$root/build-asan" address
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -L asan)

# Lock tests again under ThreadSanitizer.
"$root/scripts/build.sh" "$root/build-tsan" thread
(cd "$root/build-tsan" && ctest --output-on-failure -j "$jobs" -L tsan)
