#!/usr/bin/env bash
# Runs a GoogleTest program under Wine (tools/wine/run.sh) and passes only
# when it exits with status 0 and its own summary says that tests ran and
# none failed: Wine passes on status 0 for a program killed from outside.
#   tools/wine/run_gtest.sh PROGRAM [ARGS...]
set -uo pipefail

output=$(mktemp "${TMPDIR:-/tmp}/run-gtest.XXXXXX")
trap 'rm -f "$output"' EXIT

"$(dirname "${BASH_SOURCE[0]}")/run.sh" "$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [[ $status != 0 ]]; then
  exit "$status"
fi
if grep -q '^\[  FAILED  \]' "$output"; then
  exit 1
fi
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$output"; then
  echo "run_gtest.sh: status 0 but no summary of tests passed: the program ended early or ran no test" >&2
  exit 1
fi
