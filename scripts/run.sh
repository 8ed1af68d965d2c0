#!/usr/bin/env bash
# The main job: builds the Windows programs and runs them on the demo machine
# (tests/fixtures/machines/demo) in a fresh Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh

build=out/win64
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)" --target plugin-folders >/dev/null

session=$root/out/run-session
tools/wine/session.sh start "$session" >/dev/null
trap 'tools/wine/session.sh stop "$session" >/dev/null' EXIT

echo "Folders the installer offers on the demo machine:"
WINE_SESSION_DIR=$session \
WINE_RUN_SETUP="bash '$root/tests/e2e/discovery_machine_setup.sh' '$root/tests/fixtures/machines/demo' >/dev/null" \
  tools/wine/run.sh "$build/tools/plugin-folders/plugin-folders.exe" | tr -d '\r'
