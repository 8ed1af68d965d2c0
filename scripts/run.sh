#!/usr/bin/env bash
# The main job: builds the installer with its default payload and runs it on
# the demo machine (tests/fixtures/machines/demo) in a fresh Wine prefix: on
# the user's display when there is one, otherwise on a virtual display, where
# one complete installation is driven and its results and screenshots shown.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec bash tools/demo/run-demo.sh out/win64 out/demo
