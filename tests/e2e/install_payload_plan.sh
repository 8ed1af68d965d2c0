#!/usr/bin/env bash
# Runs payload-plan and compares what it prints, line ends aside, with the
# expected plan; the Windows program (.exe) runs under Wine through
# tools/wine/run.sh, so both flavours are held to the same file.
#   install_payload_plan.sh STATUS EXPECTED PROGRAM [OPTIONS...]
# STATUS is the exit status expected; EXPECTED is a file, or - to check the
# status alone.
set -uo pipefail

want_status=${1:?usage: install_payload_plan.sh STATUS EXPECTED PROGRAM [OPTIONS...]}
expected=${2:?usage}
program=${3:?usage}
shift 3
here=$(cd "$(dirname "$0")" && pwd)

output=$(mktemp)
trap 'rm -f "$output"' EXIT
if [[ $program == *.exe ]]; then
  "$here/../../tools/wine/run.sh" "$program" "$@" >"$output"
else
  "$program" "$@" >"$output"
fi
status=$?

if [[ $status -ne $want_status ]]; then
  echo "payload-plan exited with status $status, expected $want_status"
  cat "$output"
  exit 1
fi
if [[ $expected != - ]]; then
  # Windows programs end their lines with CR LF.
  if ! diff <(tr -d '\r' <"$output") "$expected"; then
    echo "the plan differs from $expected (< printed, > expected)"
    exit 1
  fi
fi
echo "payload-plan: status $status, plan as expected"
