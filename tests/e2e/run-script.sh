#!/usr/bin/env bash
# Runs one end-to-end script against the real game: run-script.sh EXE SCRIPT
#
# The game runs headless with a fresh data folder, from a fresh working folder (so `shot`
# files with relative names land there). The run passes when the game exits with 0 (or with
# the status a "#! exit N" line asks for) and every "#> TEXT" line of the script appears as a
# whole line of the output, in the order given. TARNVALE_E2E_KEEP=DIR keeps the pictures.
set -u

exe=$1
script=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/run"

wanted_status=0
if status_line=$(grep -m1 '^#! exit ' "$script"); then
    wanted_status=${status_line#\#! exit }
fi

(cd "$work/run" && "$exe" --headless --script "$script" --data-dir "$work/data" --seed 1) \
    >"$work/out.txt" 2>"$work/err.txt"
status=$?

fail() {
    echo "FAIL: $1"
    echo "--- output ---"
    cat "$work/out.txt"
    echo "--- diagnostics ---"
    tail -n 40 "$work/err.txt"
    exit 1
}

[ "$status" -eq "$wanted_status" ] || fail "exit status $status, wanted $wanted_status"

# Each expected line must come after the one before it.
line_no=0
while IFS= read -r expected; do
    expected=${expected#\#> }
    found=$(tail -n +"$((line_no + 1))" "$work/out.txt" | grep -n -m1 -F -x -- "$expected" | cut -d: -f1)
    [ -n "$found" ] || fail "expected line not found (in order): $expected"
    line_no=$((line_no + found))
done < <(grep '^#> ' "$script")

if [ -n "${TARNVALE_E2E_KEEP:-}" ]; then
    mkdir -p "$TARNVALE_E2E_KEEP"
    find "$work/run" -name '*.png' -exec cp {} "$TARNVALE_E2E_KEEP/" \;
fi
echo "ok: $(basename "$script")"
