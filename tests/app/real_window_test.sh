#!/usr/bin/env bash
# Plays the real game in a real window with a real mouse: wins the first board, quits, starts the
# game again and opens the second board with Continue.
# usage: real_window_test.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
log=$work/log.txt
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# A screen of our own, on a display number that nobody uses.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display")
# A real display's drivers keep memory past the end, some of it in libraries that are unloaded by
# then and so cannot be told apart: leaks are the unit tests' business.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $1" >&2
  echo "--- the game's log:" >&2
  cat "$log" >&2
  exit 1
}

# Waits until the game's log has a line with the text, or gives up after a minute.
await() {
  for _ in $(seq 600); do
    grep -qF "$1" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended before saying '$1'"
    sleep 0.1
  done
  fail "the game never said '$1'"
}

start() {
  : >"$log"
  "$game" --verbose --size 1280x720 --data-dir "$work/data" >>"$log" 2>&1 &
  pid=$!
  xdotool search --sync --name '^Throughline$' >/dev/null
}

quit() {
  kill -TERM "$pid"
  local code=0
  wait "$pid" || code=$?
  ((code == 0)) || fail "the game ended with $code on SIGTERM"
}

# Where the middle of a board cell is on this screen: 16 columns from the left and 9 rows from the
# top of the board, which fills 1062 by 594 pixels from (108, 63).
cell() { echo $((108 + (2 * $1 + 1) * 1062 / 32)) $((63 + (2 * $2 + 1) * 594 / 18)); }

# Presses on a cell and drags by whole cells in small steps, as a hand would.
drag() {
  read -r x y < <(cell "$1" "$2")
  xdotool mousemove "$x" "$y" mousedown 1
  for _ in $(seq 24); do
    xdotool mousemove_relative -- $(($3 * 1062 / 16 / 24)) $(($4 * 594 / 9 / 24))
    sleep 0.02
  done
  sleep 0.2
  xdotool mouseup 1
}

tap() {
  xdotool mousemove "$1" "$2" click 1
}

# Does something until the log says the text, for a busy machine may not show the screen in time.
# Each step must do no harm when it is taken again.
until_said() {
  local text=$1
  shift
  for _ in $(seq 20); do
    "$@"
    for _ in $(seq 30); do
      grep -qF "$text" "$log" && return 0
      kill -0 "$pid" 2>/dev/null || fail "the game ended before saying '$text'"
      sleep 0.1
    done
  done
  fail "the game never said '$text'"
}

solve_first_board() {
  drag 11 5 0 2 # the spool, down out of the way
  sleep 0.5
  drag 4 3 0 -2 # the ticket, up: the thread runs through
}

start
await "Label layouts"
# The game has started itself over with its heap on huge pages, and under its own name.
[[ $(cat "/proc/$pid/comm") == throughline ]] || fail "the process is called $(cat "/proc/$pid/comm")"
tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^GLIBC_TUNABLES=.*glibc.malloc.hugetlb=1' ||
  fail "the heap is not on huge pages"
until_said "loading level 0 from levels/lvl01" tap 640 395 # New Game: with no progress it asks nothing
until_said "saving level 0 with the result 1" solve_first_board
quit

start
await "Label layouts"
until_said "loading level 1 from levels/lvl02" tap 640 311 # Continue
quit
