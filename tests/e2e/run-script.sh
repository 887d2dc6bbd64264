#!/usr/bin/env bash
# Runs one end-to-end script against the real game: run-script.sh EXE SCRIPT
#
# The game runs headless with a fresh data folder, from a fresh working folder (so `shot`
# files with relative names land there). The run passes when the game exits with 0 (or with
# the status a "#! exit N" line asks for) and every "#> TEXT" line of the script appears as a
# whole line of the output, in the order given. TARNVALE_E2E_KEEP=DIR keeps the pictures.
#
# A "#! args ARG..." line adds options to every run of the game, e.g. "#! args --ad-placeholders".
#
# A "#! restart" line ends one run of the game and starts the next on the same data folder
# and working folder, as a player quitting and coming back would. Each run plays only its own
# part of the script (line numbers in messages stay those of the whole file), and the "#>"
# and "#! exit" lines of a part are checked against that run alone.
set -u

exe=$1
[[ $exe == */* ]] && exe=$(realpath "$exe") # the game runs from another folder
script=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/run"

runs=$(($(grep -c '^#! restart' "$script") + 1))
extra_args=()
if args_line=$(grep -m1 '^#! args ' "$script"); then
    read -r -a extra_args <<<"${args_line#\#! args }"
fi

fail() {
    echo "FAIL: $1"
    for run_out in "$work"/out-*.txt; do
        run_no=${run_out##*/out-}
        echo "--- output of run ${run_no%.txt} ---"
        cat "$run_out"
    done
    echo "--- diagnostics of the last run ---"
    tail -n 40 "$work/err.txt"
    exit 1
}

for run in $(seq 1 "$runs"); do
    # The other parts become blank lines, so the game reports this file's line numbers.
    part="$work/part-$run.script"
    awk -v run="$run" '/^#! restart/ { n++; print ""; next } { print (n + 1 == run) ? $0 : "" }' \
        "$script" >"$part"
    out="$work/out-$run.txt"
    where=""
    [ "$runs" -gt 1 ] && where=" (run $run)"

    wanted_status=0
    if status_line=$(grep -m1 '^#! exit ' "$part"); then
        wanted_status=${status_line#\#! exit }
    fi

    (cd "$work/run" && "$exe" --headless --script "$part" --data-dir "$work/data" --seed 1 \
        "${extra_args[@]}") \
        >"$out" 2>"$work/err.txt"
    status=$?

    [ "$status" -eq "$wanted_status" ] || fail "exit status $status, wanted $wanted_status$where"

    # Each expected line must come after the one before it.
    line_no=0
    while IFS= read -r expected; do
        expected=${expected#\#> }
        found=$(tail -n +"$((line_no + 1))" "$out" | grep -n -m1 -F -x -- "$expected" | cut -d: -f1)
        [ -n "$found" ] || fail "expected line not found (in order)$where: $expected"
        line_no=$((line_no + found))
    done < <(grep '^#> ' "$part")
done

if [ -n "${TARNVALE_E2E_KEEP:-}" ]; then
    mkdir -p "$TARNVALE_E2E_KEEP"
    find "$work/run" -name '*.png' -exec cp {} "$TARNVALE_E2E_KEEP/" \;
fi
echo "ok: $(basename "$script")"
