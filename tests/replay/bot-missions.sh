#!/usr/bin/env bash
# The bot's missions recorded and checked by playing them back: a change that alters play
# without meaning to shows here as a replay that parts from its recording.
#   bot-missions.sh EXE [MISSIONS]
set -u
exe=$1
missions=${2:-3}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-replay.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

"$exe" --autoplay "$missions" --seed 7 --record "$work/rec" --data-dir "$work/data" \
    >"$work/bot.txt" 2>"$work/bot.err" || fail "the bot's run failed: $(tail -3 "$work/bot.err")"
shopt -s nullglob
replays=("$work"/rec/*.tvreplay)
((${#replays[@]} == missions)) || fail "${#replays[@]} replays for $missions missions"
grep '^mission' "$work/bot.txt" | sed 's/^mission [0-9]*:/mission 1:/' >"$work/expected.txt"
: >"$work/replayed.txt"
for replay in "${replays[@]}"; do
    "$exe" --headless --replay "$replay" >"$work/out.txt" 2>"$work/err.txt" ||
        fail "$(basename "$replay"): $(cat "$work/out.txt" "$work/err.txt" | grep -v '^Ads\|^Selected')"
    grep -q '^end state [0-9a-f]\{16\}$' "$work/out.txt" || fail "no end state for $replay"
    grep '^mission' "$work/out.txt" >>"$work/replayed.txt"
done
diff "$work/expected.txt" "$work/replayed.txt" >&2 || fail "the replays' results differ from the bot's"

# A damaged copy is refused, saying why, and never crashes.
cp "${replays[0]}" "$work/bad.tvreplay"
printf '\xff' | dd of="$work/bad.tvreplay" bs=1 seek=40 conv=notrunc status=none
"$exe" --headless --replay "$work/bad.tvreplay" >/dev/null 2>"$work/err.txt"
status=$?
((status == 1)) || fail "a damaged replay gave status $status"
grep -q 'cannot play the replay .*: it is damaged' "$work/err.txt" || fail "$(cat "$work/err.txt")"
echo "PASS: ${#replays[@]} missions replayed"
