#!/usr/bin/env bash
# Random input for the real program: starts corvana on a virtual desktop (Xvfb
# and openbox) on a company with every table full, then for the given minutes
# sends random but plausible keys, clicks, typed amounts and dates and menu
# walks, answers message boxes and file dialogs at random (the file dialogs
# only with names inside the run's own folder, a pipe and a folder among them),
# checks every 10 seconds that the program still answers its window, and at the
# end that every file it saved opens. The same seed gives the same actions.
# When the walk has left the program without a company file (File > New or
# Close) for a minute, the program is started again on the full company.
#
#   scripts/random-input.sh [--seed N] [--minutes M] [--build DIR] [--shots DIR]
#
# DIR is the build folder whose bin/corvana is driven (build-sanitize, the
# AddressSanitizer and UndefinedBehaviorSanitizer build, unless told). Exits 0
# when nothing was found, and also (saying why) when no virtual display can be
# started; otherwise 1, with the seed, the last actions and the program's log.
# With --shots, a screenshot of the desktop is kept there at each check.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
repo=$PWD

seed=$(($(date +%s) % 100000))
minutes=2
build="build-sanitize"
shots=""
while [ $# -gt 0 ]; do
  case "$1" in
  --seed) seed=$2 && shift 2 ;;
  --minutes) minutes=$2 && shift 2 ;;
  --build) build=$2 && shift 2 ;;
  --shots) shots=$2 && shift 2 ;;
  *)
    echo "usage: scripts/random-input.sh [--seed N] [--minutes M] [--build DIR] [--shots DIR]" >&2
    exit 2
    ;;
  esac
done
case "$minutes" in
'' | *[!0-9]*)
  echo "random-input: --minutes takes a whole number of minutes." >&2
  exit 2
  ;;
esac
case "$seed" in
'' | *[!0-9]*)
  echo "random-input: --seed takes a whole number." >&2
  exit 2
  ;;
esac
case "$build" in /*) ;; *) build=$repo/$build ;; esac
program=$build/bin/corvana
files_tool=$build/tests/randominput/random_input_files
ping_tool=$build/tests/randominput/random_input_ping
for tool in "$program" "$files_tool" "$ping_tool"; do
  if [ ! -x "$tool" ]; then
    echo "random-input: $tool is not built (build the folder's programs and test programs first)." >&2
    exit 1
  fi
done

# shellcheck source=scripts/virtual-desktop.sh
source "$repo/scripts/virtual-desktop.sh"
why=$(mktemp)
if ! vd_start 1280x1024 2>"$why"; then
  echo "random-input: skipped: no virtual display could be started. $(cat "$why")"
  rm -f "$why"
  exit 0
fi
rm -f "$why"

work=$(mktemp -d)
pid=""
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  vd_stop
  rm -rf "$work"
}
trap finish EXIT

"$files_tool" full "$work/full.qz4" || exit 1
mkfifo "$work/pipe.qz4"
mkdir "$work/folder.qz4"
touch "$work/.started"

RANDOM=$seed
actions=0
restarts=0
last=()
note() {
  last+=("$*")
  [ ${#last[@]} -gt 40 ] && last=("${last[@]:1}")
}

fail() {
  echo "random-input: FAILED (seed $seed, $actions actions, $restarts restarts): $*"
  echo "Last actions, oldest first:"
  printf '  %s\n' "${last[@]}"
  echo "The program's log (last 60 lines):"
  tail -n 60 "$work/program.log" 2>/dev/null | sed 's/^/  /'
  exit 1
}

sanitizer_report() {
  grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/program.log" 2>/dev/null
}

main_window=""
start_program() {
  (
    cd "$work" || exit 1
    export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache TMPDIR=$work
    # No strict string checks here: the keyboard library of the X platform
    # hands strndup a string without its end, which they would take for ours.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    exec "$program" "$work/full.qz4"
  ) >>"$work/program.log" 2>&1 &
  pid=$!
  main_window=""
  for _ in $(seq 120); do
    main_window=$(largest_window)
    [ -n "$main_window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  [ -n "$main_window" ] || fail "the program showed no window"
  note "started the program (pid $pid, window $main_window)"
}

# The program's visible window with the largest area: its main window.
largest_window() {
  local w best="" area=0 WIDTH HEIGHT
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
    if [ $((WIDTH * HEIGHT)) -gt "$area" ]; then
      area=$((WIDTH * HEIGHT))
      best=$w
    fi
  done
  echo "$best"
}

# The program ended by itself: fine when the walk closed it (File > Exit and
# its questions), a failure on a crash or a sanitizer report.
program_ended() {
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  pid=""
  sanitizer_report && fail "a sanitizer report"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  restarts=$((restarts + 1))
  note "the program was closed by the walk; started again"
  start_program
}

answers() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    "$ping_tool" "$w" 60 && return 0
  done
  return 1
}

# The random choices are made in this shell, never in a command substitution
# (a subshell's RANDOM does not advance this one's): they leave their result in R.
pick() { # one of the arguments at random
  local n=$#
  shift $((RANDOM % n))
  R=$1
}
amount() { R="$((RANDOM % 5000)).$((RANDOM % 100))"; }
date_text() { printf -v R '%02d/%02d/%02d' $((1 + RANDOM % 12)) $((1 + RANDOM % 31)) $((RANDOM % 3 + 7)); }

key() {
  note "key $*"
  xdotool key --clearmodifiers "$@" 2>/dev/null
}
type_text() {
  note "type '$1'"
  xdotool type --delay 15 -- "$1" 2>/dev/null
}

click_in() { # window: a click (sometimes a double click) at a random point of it
  local X Y WIDTH HEIGHT x y
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')" || return
  [ "${WIDTH:-0}" -gt 4 ] && [ "${HEIGHT:-0}" -gt 4 ] || return
  x=$((X + 2 + RANDOM % (WIDTH - 4)))
  y=$((Y + 2 + RANDOM % (HEIGHT - 4)))
  local clicks=$((RANDOM % 5 == 0 ? 2 : 1))
  note "click x$clicks at $x,$y"
  xdotool mousemove "$x" "$y" click --repeat "$clicks" 1 2>/dev/null
}

# A file dialog gets a name of the run's own folder, or is cancelled.
answer_file_dialog() {
  local title=$1 name
  case $((RANDOM % 4)) in
  0) key Escape && return ;;
  esac
  if [ "$title" = "Save As" ]; then
    pick saved-1.qz4 saved-2.qz4 saved-3 "saved 4.qz4" saved-5.QZ3 saved-6.txt
    name=$work/$R
  else
    local nth=$((1 + RANDOM % 3)) earlier
    earlier=$(find "$work" -maxdepth 1 -type f -name 'saved*' | sort | head -n "$nth" | tail -n 1)
    pick "$work/full.qz4" "$work/pipe.qz4" "$work/folder.qz4" "$work/missing.qz4" "$earlier"
    name=${R:-$work/full.qz4}
  fi
  key ctrl+a
  type_text "$name"
  key Return
}

# A message box or another dialog of the program: an answer at random.
answer_dialog() {
  case $((RANDOM % 6)) in
  0 | 1) key Return ;;
  2) key Escape ;;
  3) key alt+y ;;
  4) key alt+n ;;
  5) key Tab Return ;;
  esac
}

menu_walk() {
  pick f e v o r a t i h w
  local keys=("alt+$R")
  local downs=$((RANDOM % 8)) i
  for ((i = 0; i < downs; i++)); do keys+=(Down); done
  [ $((RANDOM % 3)) -eq 0 ] && keys+=(Right Down)
  pick Return Return Return Escape
  keys+=("$R")
  key "${keys[@]}"
}

act() {
  local active active_pid title
  active=$(xdotool getactivewindow 2>/dev/null || true)
  active_pid=$(xdotool getwindowpid "$active" 2>/dev/null || true)
  if [ -n "$active_pid" ] && [ "$active_pid" != "$pid" ]; then
    # The checker (started by the program) or another program: closed again.
    note "closing a window of another program (pid $active_pid)"
    case "$(readlink "/proc/$active_pid/exe" 2>/dev/null)" in
    "$build"/bin/*) kill "$active_pid" 2>/dev/null ;;
    *) xdotool windowclose "$active" 2>/dev/null ;;
    esac
    return
  fi
  if [ -n "$active" ] && [ "$active" != "$main_window" ]; then
    title=$(xdotool getwindowname "$active" 2>/dev/null || true)
    if [ "$title" = "Open" ] || [ "$title" = "Save As" ]; then
      note "file dialog '$title'"
      answer_file_dialog "$title"
      return
    fi
    if [ $((RANDOM % 2)) -eq 0 ]; then
      note "dialog '$title'"
      answer_dialog
      return
    fi
  fi
  local target=${active:-$main_window}
  case $((RANDOM % 20)) in
  0 | 1 | 2 | 3) click_in "$target" ;;
  4 | 5 | 6) menu_walk ;;
  7 | 8) amount && type_text "$R" ;;
  9) date_text && type_text "$R" ;;
  10) pick 1110 2110 4100 5100 "Cash" "Sales" 101 "R12" "Ann Lee" && type_text "$R" ;;
  11 | 12 | 13) pick Tab Tab Return Up Down Left Right Page_Up Page_Down Home End shift+Tab && key "$R" ;;
  14) pick Escape Delete BackSpace space F2 F3 ctrl+c ctrl+v ctrl+x && key "$R" ;;
  15) pick ctrl+s alt+n alt+y alt+o alt+c alt+p alt+d && key "$R" ;;
  16) pick $((RANDOM % 10)) a b c x z minus period slash && key "$R" ;;
  17) pick Tab F6 n o && key "ctrl+$R" ;;
  18 | 19) answer_dialog ;;
  esac
}

echo "Random input: seed $seed, $minutes minute(s), $program."
start_program
end=$((SECONDS + minutes * 60))
next_check=$((SECONDS + 10))
fileless=0
while [ "$SECONDS" -lt "$end" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    program_ended
    continue
  fi
  act
  actions=$((actions + 1))
  sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
  if [ "$SECONDS" -ge "$next_check" ]; then
    if kill -0 "$pid" 2>/dev/null && ! answers; then
      kill -0 "$pid" 2>/dev/null && fail "the program did not answer its window for 60 seconds"
    fi
    next_check=$((SECONDS + 10))
    sanitizer_report && fail "a sanitizer report"
    [ -n "$shots" ] && mkdir -p "$shots" && vd_shot "$shots/$(printf '%05d' "$actions").png"
    # The caption ends "-- )" while no file is open.
    case "$(xdotool getwindowname "$main_window" 2>/dev/null)" in
    *"-- )") fileless=$((fileless + 1)) ;;
    *) fileless=0 ;;
    esac
    if [ "$fileless" -ge 6 ] && kill -0 "$pid" 2>/dev/null; then
      note "no company file open for a minute: started again on the full company"
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      sanitizer_report && fail "a sanitizer report"
      restarts=$((restarts + 1))
      fileless=0
      start_program
    fi
  fi
done

if kill -0 "$pid" 2>/dev/null; then
  answers || fail "the program did not answer at the end"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
else
  program_ended
fi
sanitizer_report && fail "a sanitizer report"

# Every file the run saved opens (print-to-file output aside).
mapfile -d '' saved < <(find "$work" -name '.*' -prune -o -type f -newer "$work/.started" \
  ! -name program.log ! -iname '*.pdf' ! -iname '*.ps' -print0)
echo "Random input: $actions actions, $restarts restarts, ${#saved[@]} saved file(s)."
if [ ${#saved[@]} -gt 0 ]; then
  "$files_tool" check "${saved[@]}" | sed "s|$work/||" || fail "a saved file does not open"
fi
echo "Random input found nothing (seed $seed)."
