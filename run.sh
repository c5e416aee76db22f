#!/usr/bin/env bash
# ./run.sh OUTDIR: builds the library and writes JMOpTable.script and JMPhaseTable.script into OUTDIR.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: ./run.sh OUTDIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" "" jmconfgen
exec "$root/build/tools/jmconfgen" "$1"
