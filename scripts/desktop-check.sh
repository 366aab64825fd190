#!/usr/bin/env bash
# Drives corvana on a virtual desktop with a window manager, by real keys and
# clicks, as a student works: open the journal, maximise it, open a report,
# bring the journal back, open another report, copy it to the clipboard, close
# it, click the journal's title bar, key and post an entry (clicking and
# double-clicking the title bar while keying), key an amount, cancel Find
# (typing goes on in the cell) and close the journal minimised (its
# question is asked), key a purchase order (List answered No: typing goes on
# in the cell), and post a journal change on the way of Close All Windows
# with the bank page asked after it (the page then lists the changed check),
# and correct a check moved to the outstanding checks, by a plain posting and
# on File > Exit's road (it stays outstanding, at its new amount);
# then the keys lent and given back (a box after its window minimised, its
# title bar or the menu bar; a document's terms after another tab answered
# No; the journal's find box and a cell after another window and after the
# journal's Close answered No; a window behind entered by a click on one of
# its controls, then its title bar), type dates the cells refuse (said
# once, kept selected, put back by Escape, no closing road held by them; on
# the roads that close their window from another, asked about there, in
# front, or let go unsaid), press Enter on a focused List or calendar button
# (that button is pressed, not the page's OK), answer the Voluntary
# Deductions frame by Enter, a letter and a click, find the payroll page
# as left after a change of page the journal's question refused, paste a
# name by Edit > Paste and an amount by the right-click menu; answer
# Delete No (the keys back in the cell), Escape an edit given back (its
# cell as before, its line as before: the next Escape asks about the
# entry) and remove the last outstanding check by Enter (the keys stay in
# its list); a refusal in a minimised Customize said there, and the keys
# after No to a purge kept by a minimised journal.
# After each step it checks the work window in front, its state and place,
# and the control with the focus (read from the program's desktop trace,
# CORVANA_DESKTOP_TRACE), and the desktop's active window (xdotool).
#
#   scripts/desktop-check.sh [BIN_FOLDER]   default build-sanitize/bin
#
# CORVANA_DESKTOP_SCALES   screen scalings to run at (default "1 1.5")
# CORVANA_DESKTOP_SHOTS    a folder: a screenshot of every step goes there
# Exits 0 (and says so) without a check when no virtual display can be started.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$PWD
bin=${1:-build-sanitize/bin}
scales=${CORVANA_DESKTOP_SCALES:-1 1.5}
shots=${CORVANA_DESKTOP_SHOTS:-}
fixture=$root/tests/reports/fixtures/harbor.qz4

if [ ! -x "$bin/corvana" ]; then
  echo "desktop-check: no program at $bin/corvana" >&2
  exit 1
fi
# shellcheck source=scripts/virtual-desktop.sh
source scripts/virtual-desktop.sh
if ! vd_start 1280x1024; then
  echo "desktop-check: skipped (no virtual display can be started here)."
  exit 0
fi

failures=0
work=$(mktemp -d)
app=""
finish() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  rm -rf "$work"
  vd_stop
}
trap finish EXIT

line=""
step=0
scale=1
trace=""

shot() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  step=$((step + 1))
  vd_shot "$shots/$(printf '%s-%02d-%s' "$scale" "$step" "${1// /_}").png"
}

# The value of one field of the last trace line.
field() { sed -nE "s/.*(^| )$1=([^ ]*).*/\\2/p" <<<"$line"; }
# x,y,w,h of a place field, as words.
place() { field "$1" | tr ',' ' '; }

# The last trace line once the front window's frame has stopped changing (a
# window may widen to its contents just after it opens); up to 5 s.
settled() {
  local before=""
  for _ in $(seq 20); do
    line=$(tail -n 1 "$trace" 2>/dev/null)
    [ -n "$before" ] && [ "$(field frame)" = "$before" ] && return 0
    before=$(field frame)
    sleep 0.25
  done
}

# Waits (up to 15 s) for the last trace line to match every pattern; says ok or FAIL.
expect() {
  local what=$1
  shift
  local ok
  for _ in $(seq 150); do
    line=$(tail -n 1 "$trace" 2>/dev/null)
    ok=1
    for re in "$@"; do
      [[ $line =~ $re ]] || {
        ok=0
        break
      }
    done
    [ "$ok" = 1 ] && break
    sleep 0.1
  done
  if [ "$ok" = 1 ]; then
    echo "ok    [$scale] $what"
  else
    echo "FAIL  [$scale] $what: wanted $*; the trace's last lines:"
    tail -n 6 "$trace" | sed 's/^/        /'
    failures=$((failures + 1))
  fi
  shot "$what"
  [ "$ok" = 1 ]
}

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok    [$scale] $what"
  else
    echo "FAIL  [$scale] $what: $line"
    failures=$((failures + 1))
  fi
}

# The desktop's active window is the main window (not a stray box or window).
main_in_front() {
  local name
  name=$(xdotool getactivewindow getwindowname 2>/dev/null)
  [[ $name == Corvana* ]]
}

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}
typed() {
  xdotool type --delay 60 "$1"
  sleep 0.3
}

# The report window: normal, its own title bar, inside the work area and
# large enough for a trial balance (more than half the work area high, or
# down to its bottom).
report_window_fits() {
  read -r fx fy fw fh <<<"$(place frame)"
  read -r _ cy _ _ <<<"$(place client)"
  read -r ax ay aw ah <<<"$(place area)"
  [ "$cy" -gt "$((fy + 10))" ] && [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] &&
    [ "$((fx + fw))" -le "$((ax + aw))" ] && [ "$((fy + fh))" -le "$((ay + ah))" ] &&
    [ "$((fh * 2))" -gt "$ah" ]
}

frame_fills_area() {
  read -r fx fy fw fh <<<"$(place frame)"
  read -r ax ay aw ah <<<"$(place area)"
  [ "$fx" = "$ax" ] && [ "$fy" = "$ay" ] && [ "$fw" = "$aw" ] && [ "$fh" = "$ah" ]
}

# Clicks (once, or as often as asked) the title bar of the work window in
# front (between its frame's top and its contents' top).
click_title() {
  read -r fx fy fw _ <<<"$(place frame)"
  read -r _ cy _ _ <<<"$(place client)"
  # The trace speaks in the program's pixels; the screen's are scale times as many.
  local x y
  x=$(awk -v v="$((fx + fw / 2))" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$(((fy + cy) / 2))" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove "$x" "$y" click --repeat "${1:-1}" --delay 80 1
  sleep 0.5
}
double_click_title() { click_title 2; }

# Clicks a place (x y w h, in the program's pixels) at the middle of its
# width and at the given fraction of its height.
click_place() {
  local x y
  x=$(awk -v x="$1" -v w="$3" -v s="$scale" 'BEGIN { printf "%d", (x + w / 2) * s }')
  y=$(awk -v y="$2" -v h="$4" -v f="$5" -v s="$scale" 'BEGIN { printf "%d", (y + h * f) * s }')
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}

# Clicks a button of the front work window's title bar (or of its minimised
# bar), the given number of title heights left of the frame's right edge:
# the close button at 0.67, the minimise button at 2.33.
click_frame_button() {
  read -r fx fy fw _ <<<"$(place frame)"
  read -r _ cy _ _ <<<"$(place client)"
  local x y
  x=$(awk -v r="$((fx + fw))" -v t="$((cy - fy))" -v k="$1" -v s="$scale" 'BEGIN { printf "%d", (r - t * k) * s }')
  y=$(awk -v y="$fy" -v t="$((cy - fy))" -v s="$scale" 'BEGIN { printf "%d", (y + t / 2) * s }')
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}

# 40 typed in the new entry's Debit cell (no Tab), Find (which ends the
# edit) cancelled by Escape: 5 typed next goes on after the 40. The journal
# then minimised by its button and closed from its minimised bar: "Close
# anyway?" is asked, and Yes lets the journal go.
minimised_journal_asks() {
  keys Tab Tab Tab
  typed "40"
  expect "40 typed in the new entry's Debit cell" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=40 ' || return
  keys ctrl+f
  expect "find box" 'focus=frmTrans/txtFind ' || return
  keys Escape
  typed "5"
  expect "find cancelled, typing goes on in the cell" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=405 ' || return
  click_frame_button 2.33
  expect "journal minimised while keying" 'front=frmTrans state=minimized' || return
  click_frame_button 0.67
  expect "closed from its bar, the minimised journal asks" \
    'modal=QMessageBox ask=The_entry_being_keyed_has_not_been_posted.__Close_anyway\?' || return
  keys y
  expect "journal closed on Yes" 'front=- ' || return
}

run_at_scale() {
  scale=$1
  step=0
  trace=$work/trace-$scale.txt
  : >"$trace"
  local data=$work/harbor-$scale.qz4
  cp "$fixture" "$data"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale CORVANA_DESKTOP_TRACE=$trace \
    ASAN_OPTIONS=detect_leaks=0 "$bin/corvana" "$data" >"$work/corvana-$scale.log" 2>&1 &
  app=$!
  if ! timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Corvana' >/dev/null 2>&1; then
    echo "FAIL  [$scale] the main window did not come up"
    failures=$((failures + 1))
    return
  fi
  expect "started" 'front=' || return
  # The splash window goes with a key; the problem instructions, when they
  # open with the file, are closed from the Window menu's Close All Windows.
  timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Corvana' windowactivate --sync >/dev/null 2>&1
  sleep 0.5

  keys ctrl+j
  expect "journal opened" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  check "main window in front" main_in_front
  local journal_size
  settled
  journal_size=$(place frame | awk '{print $3 "x" $4}')

  double_click_title
  expect "journal maximised" 'front=frmTrans state=maximized' 'focus=frmTrans/grdSpecial' || return
  check "maximised journal fills the work area" frame_fills_area

  keys ctrl+r
  expect "report selection" 'front=frmRepBut state=normal' || return
  keys Return
  expect "first report" 'front=frmPrint state=normal' 'focus=frmPrint/' 'others=.*frmTrans:maximized' || return
  check "report window normal, titled, big enough, inside" report_window_fits

  keys ctrl+j
  expect "journal back, restored" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  check "journal has its size again ($journal_size)" test "$(place frame | awk '{print $3 "x" $4}')" = "$journal_size"

  keys ctrl+r
  expect "report selection again" 'front=frmRepBut state=normal' || return
  # The next group, the journals: their options dialog first.
  keys Down Return
  expect "journal report options" 'front=frmJReport state=normal' || return
  keys Return
  expect "second report" 'front=frmPrint state=normal' 'focus=frmPrint/' || return
  check "second report window normal, titled, big enough, inside" report_window_fits

  keys alt+y
  expect "copy choices" 'front=frmPrint' 'focus=frmPrint/optformat0' || return
  keys alt+o
  expect "clipboard message" 'modal=QMessageBox' || return
  keys Return
  expect "report in front after the message" 'front=frmPrint state=normal' 'focus=frmPrint/vsFlex' || return
  check "main window in front after the message" main_in_front

  # Closing the report brings back the window the student came from:
  # Report Selection, with the group chosen; closing that brings back the journal.
  keys Escape
  expect "report closed, report selection back with its choice" 'front=frmRepBut state=normal' \
    'focus=frmRepBut/cmdReports1' || return
  keys Escape
  expect "report selection closed, journal in front" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  # A click on its title bar leaves the keys going to the grid's cell.
  click_title
  expect "title bar clicked, the grid keeps the focus" 'focus=frmTrans/grdSpecial cell=1,' || return

  # A new entry: the proposed date and reference, a debit and a credit line.
  keys Tab Tab
  typed "1110"
  # Clicks on the title bar, one, then two that maximise the window, leave
  # the student in the account cell with what was typed.
  click_title
  expect "title bar clicked while keying, the cell kept" 'focus=frmTrans/grdSpecial cell=3,[0-9]+ edit=1110 ' || return
  double_click_title
  expect "maximised by a double click while keying, the cell kept" 'state=maximized' \
    'focus=frmTrans/grdSpecial cell=3,[0-9]+ edit=1110 ' || return
  keys ctrl+j
  expect "restored, the cell kept" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial cell=3,[0-9]+ edit=1110 ' || return
  keys Tab
  typed "25"
  # Credit, then past the locked party cell and the next line's locked date
  # and reference to its account.
  keys Tab Tab
  expect "first line keyed" 'focus=frmTrans/grdSpecial' || return
  typed "4110"
  keys Tab Tab
  typed "25"
  keys Tab
  keys alt+o
  expect "entry posted, journal keeps the focus" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || {
    [[ $line == *modal=* ]] && keys Return
    return
  }
  check "main window in front after posting" main_in_front
  minimised_journal_asks || return

  # A purchase order for the first vendor (5 at 10.00 of a line that names
  # no stock item: the company keeps none), then a purchase invoice that
  # takes it from the opened "Purch. Ord. #" list by a click: the order's
  # terms and lines load.
  keys alt+a a
  expect "other activities" 'front=frmOTrans state=normal' || return
  keys alt+e
  expect "purchase order page" 'focus=frmOTrans/txtPONum edit=1 ' || return
  keys Tab Tab Tab Tab Down Tab
  typed "n/30"
  keys Tab
  typed "5"
  # List over the keyed order, answered No: typing goes on in the cell.
  keys alt+l
  expect "list asks first" \
    'modal=QMessageBox ask=The_document_being_keyed_has_not_been_recorded.__Close_anyway\?' || return
  keys n
  typed "5"
  expect "no to list, typing goes on in the cell" 'focus=frmOTrans/grdPO cell=1,1 edit=55 ' || return
  keys Tab
  typed "Lanterns"
  keys Tab
  typed "10"
  keys Tab
  expect "order keyed" 'focus=frmOTrans/grdPO cell=5,1 edit=[0-9]+ ' || return
  keys alt+o
  expect "order recorded, its form shown" 'front=frmInvPrt' || return
  keys Return
  keys alt+u
  expect "purchase invoice page" 'focus=frmOTrans/txtPIPI ' || return
  keys Tab Tab Tab Tab
  expect "vendor list" 'focus=frmOTrans/cmbVendorPI ' || return
  keys Down
  expect "vendor chosen" 'focus=frmOTrans/cmbVendorPI edit=[^ ]' || return
  # The order list follows the terms in the Tab round.
  keys Tab Tab
  expect "the vendor's order list" 'focus=frmOTrans/cmbPOPI edit=_? ' || return
  local orders
  orders=$(place focusat)
  # Back to the terms, so that the click is what brings the focus to the list.
  keys shift+Tab
  expect "back on the terms" 'focus=frmOTrans/txtPITerms edit= ' || return
  # shellcheck disable=SC2086 # the place's four words
  click_place $orders 0.5
  expect "order list opened by a click" 'focus=QComboBoxPrivateContainer/' || return
  # The list holds the blank first line and the order: the order is its lower half.
  # shellcheck disable=SC2046
  click_place $(place focusat) 0.75
  expect "order chosen from the opened list" 'focus=frmOTrans/cmbPOPI edit=1 ' || return
  keys shift+Tab
  expect "its terms loaded" 'focus=frmOTrans/txtPITerms edit=n/30 ' || return
  keys Tab
  expect "the choice kept" 'focus=frmOTrans/cmbPOPI edit=1 ' || return
  keys Tab
  expect "its line loaded" 'focus=frmOTrans/grdPI cell=1,1 edit=55 ' || return
  keys Tab
  expect "its item loaded" 'focus=frmOTrans/grdPI cell=2,1 edit=Lanterns' || return

  stop_program
}

# ---- The keys lent and given back ------------------------------------------
# A box being typed in, its keys lent (its window minimised and restored by
# the frame's buttons, its title bar clicked, or the menu bar opened by Alt+W
# and left by Escape), comes back as it was left: the next key adds to what
# was typed, or replaces the last character when Shift+Left selected it.
#   command keys | the box's access key | the box in the trace | typed |
#   selected by (- for none) | lent by | typed next | the box then
# (Customize, opened last, claims Alt+A for a control of its own.)
lent_keys_cases=(
  "alt+a p|alt+g|frmTools/txtColCosts|40|-|menu bar|5|405"
  "alt+a p|alt+g|frmTools/txtColCosts|40|-|frame buttons|5|405"
  "alt+a p|alt+g|frmTools/txtColCosts|40|shift+Left|frame buttons|5|45"
  "alt+a y|alt+n|frmSysSetup/txtCompanyName|AB|-|frame buttons|Z|ABZ"
  "alt+a y|alt+n|frmSysSetup/txtCompanyName|AB|-|menu bar|Z|ABZ"
  "alt+a y|alt+n|frmSysSetup/txtCompanyName|AB|shift+Left|frame buttons|5|A5"
  "alt+a y|alt+n|frmSysSetup/txtCompanyName|AB|shift+Left|title bar|5|A5"
)

# Clicks the button of the front work window's title bar that stands third
# from its right (minimise; restore on a minimised one): the buttons are 21
# of the program's pixels apart, the last 15 from the frame's right edge.
click_third_frame_button() {
  read -r fx fy fw _ <<<"$(place frame)"
  read -r _ cy _ _ <<<"$(place client)"
  local x y
  x=$(awk -v v="$((fx + fw - 57))" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$(((fy + cy) / 2))" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}

# The program started again on a fresh copy of the fixture, its trace and
# log named by the given word, its main window active.
start_again() {
  trace=$work/trace-$1-$scale.txt
  : >"$trace"
  local data=$work/harbor-$1-$scale.qz4
  cp "$fixture" "$data"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale CORVANA_DESKTOP_TRACE=$trace \
    ASAN_OPTIONS=detect_leaks=0 "$bin/corvana" "$data" >"$work/corvana-$1-$scale.log" 2>&1 &
  app=$!
  timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Corvana' windowactivate --sync >/dev/null 2>&1
}
# The program, when running, ended.
stop_program() {
  [ -n "$app" ] || return 0
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
}

lent_keys_at_scale() {
  start_again lent
  expect "started again" 'front=' || return
  local row open access box text select way next result window what
  for row in "${lent_keys_cases[@]}"; do
    IFS='|' read -r open access box text select way next result <<<"$row"
    window=${box%%/*}
    what=${box#*/}
    # shellcheck disable=SC2086 # the command's keys, one by one
    keys $open
    keys "$access" Home shift+End
    typed "$text"
    [ "$select" = - ] || keys "$select"
    expect "$what: $text typed" "front=$window state=normal" "focus=$box edit=$text " || continue
    if [ "$way" = "frame buttons" ]; then
      click_third_frame_button
      expect "$what: minimised" "front=$window state=minimized" || continue
      click_third_frame_button
      expect "$what: restored" "front=$window state=normal" || continue
    elif [ "$way" = "title bar" ]; then
      click_title
    else
      keys alt+w
      keys Escape
    fi
    typed "$next"
    expect "$what: $text, $select, $way, $next" "focus=$box edit=$result " || continue
  done
  stop_program
}

# ---- A journal change posted on the closing road ----------------------------
# Cash Payments: C107's 800.00 typed over with 850 (no Tab); Other Activities
# opened over the journal on Reconciliation, 500 typed in Bank Balance;
# Window > Close All Windows: Yes posts the journal's change, Yes records the
# bank page. Opened again, the page lists C107 at 850.00 and the checkbook
# balance is the ledger's.
bank_after_posting_on_road() {
  start_again bank
  expect "started for the bank road" 'front=' || return
  keys ctrl+j
  expect "journal opened again" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  keys alt+p
  keys Up Tab Tab Tab
  expect "C107's debit" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=800.00 ' || return
  typed "850"
  expect "C107 typed over with 850" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=850 ' || return
  keys alt+a a
  expect "reconciliation over the journal" 'front=frmOTrans state=normal' 'focus=frmOTrans/txtAmount_0 edit=8731.20 ' ||
    return
  keys Tab Tab Tab Tab Tab Tab Tab
  typed "500"
  expect "500 in Bank Balance" 'focus=frmOTrans/txtAmount_15 edit=500 ' || return
  keys alt+w Return
  expect "close all windows: the journal asks" 'modal=QMessageBox ask=Journal_entry_has_been_modified.__Post_changes\?' ||
    return
  keys y
  expect "then the bank page asks" \
    'modal=QMessageBox ask=Bank_reconciliation_data_has_been_changed.__Record_changes\?' || return
  keys y
  expect "every window closed" 'front=- ' || return
  keys alt+a a
  expect "reconciliation again: the ledger's checkbook balance" 'focus=frmOTrans/txtAmount_0 edit=8681.20 ' || return
  # Past the amounts to the checks from the journals, C107 the last of them.
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
  keys End
  expect "C107 listed at 850.00" 'focus=frmOTrans/lstPayments edit=C107_+Maria_Lopez,_Drawing_+850\.00 ' || return
  stop_program
}

# C106 selected into the outstanding checks and recorded by OK; Cash
# Payments: C106's 310.00 typed over with 320 and posted. Reconciliation
# again: C106 is still outstanding, at 320.00. Then C105 selected (not
# recorded) and its 125.00 typed over with 130 in the journal; File > Exit
# asks the bank page first (Yes records the move), then the journal (Yes
# posts), and stops at Cancel on saving: C105 stays outstanding at 130.00.
bank_check_kept_after_correction() {
  start_again kept
  expect "started for the corrected check" 'front=' || return
  keys alt+a a
  expect "reconciliation" 'focus=frmOTrans/txtAmount_0 edit=8731.20 ' || return
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
  keys Down Down Down Down Down
  expect "C106 among the checks from the journals" 'focus=frmOTrans/lstPayments edit=C106_+Utilities_Expense_+310\.00 ' ||
    return
  keys alt+s alt+o
  expect "C106 selected, recorded by OK" 'front=- ' || return
  keys ctrl+j
  expect "journal" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  keys alt+p
  keys Up Up Tab Tab Tab
  expect "C106's debit" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=310.00 ' || return
  typed "320"
  keys alt+o
  expect "posted: the new entry's row" 'focus=frmTrans/grdSpecial cell=1,' || return
  keys alt+a a
  expect "reconciliation again: the ledger's checkbook balance" 'focus=frmOTrans/txtAmount_0 edit=8721.20 ' || return
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
  expect "C106 still outstanding, at 320.00" 'focus=frmOTrans/lstOutstanding edit=C106_+Utilities_Expense_+320\.00 ' ||
    return
  keys shift+Tab shift+Tab End
  expect "C107 the last journal check" 'focus=frmOTrans/lstPayments edit=C107_' || return
  keys Up
  expect "C105 above it" 'focus=frmOTrans/lstPayments edit=C105_+Transportation_In_+125\.00 ' || return
  keys alt+s ctrl+j
  expect "the journal in front" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  keys Up Up Up Tab Tab Tab
  expect "C105's debit" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=125.00 ' || return
  typed "130"
  keys alt+f x
  expect "exit: the bank page asks first" \
    'modal=QMessageBox ask=Bank_reconciliation_data_has_been_changed.__Record_changes\?' || return
  keys y
  expect "then the journal" 'modal=QMessageBox ask=Journal_entry_has_been_modified.__Post_changes\?' || return
  keys y
  expect "then saving" 'modal=QMessageBox ask=Save_current_file_first\?' || return
  keys Escape
  expect "cancelled: every window closed" 'front=- ' || return
  keys alt+a a
  expect "reconciliation after the road" 'focus=frmOTrans/txtAmount_0 edit=8716.20 ' || return
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab End
  expect "C105 outstanding at 130.00" 'focus=frmOTrans/lstOutstanding edit=C105_+Transportation_In_+130\.00 ' || return
  stop_program
}

# ---- The keys given back after a question and a window switch --------------
# A question answered so that the student stays, and a window left and
# entered again, give the keys back where they were left, caret and
# selection: a purchase order's terms after another tab answered No; the
# journal's find box after another window and after the journal's Close
# answered No (its Escape then gives the cell its edit back); a cell's edit
# with its last digit selected after another window.
keys_back_at_scale() {
  start_again back
  expect "started for the keys given back" 'front=' || return

  keys alt+a a
  expect "other activities for the keys given back" 'front=frmOTrans state=normal' 'focus=frmOTrans/txtAmount_0 ' ||
    return
  keys alt+e
  expect "purchase order page again" 'focus=frmOTrans/txtPONum ' || return
  keys Tab Tab Tab Tab Down Tab
  typed "Net 30"
  expect "terms typed" 'focus=frmOTrans/txtPOTerms edit=Net_30 ' || return
  keys alt+v
  expect "another tab asks first" \
    'modal=QMessageBox ask=The_document_being_keyed_has_not_been_recorded.__Close_anyway\?' || return
  keys n
  typed "X"
  expect "no to the tab, typing goes on at the terms' caret" 'focus=frmOTrans/txtPOTerms edit=Net_30X ' || return
  keys BackSpace shift+Left
  keys alt+g
  expect "the budgets tab asks first" 'modal=QMessageBox ask=The_document_being_keyed' || return
  keys n
  typed "5"
  expect "no to the tab, the selected character replaced" 'focus=frmOTrans/txtPOTerms edit=Net_35 ' || return

  keys ctrl+j
  expect "journal over other activities" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial' || return
  keys Tab Tab Tab
  typed "40"
  keys ctrl+f
  expect "find box" 'focus=frmTrans/txtFind ' || return
  typed "AB"
  # The Window menu lists Close All Windows, then the windows in the order opened.
  keys alt+w
  keys Down Return
  expect "other activities by the window menu" 'front=frmOTrans' || return
  keys alt+w
  keys Down Down Return
  expect "journal again, the find box has the keys" 'front=frmTrans' 'focus=frmTrans/txtFind edit=AB ' || return
  typed "5"
  expect "typing goes on in the find box" 'focus=frmTrans/txtFind edit=AB5 ' || return
  keys alt+c
  expect "the journal's close asks" \
    'modal=QMessageBox ask=The_entry_being_keyed_has_not_been_posted.__Close_anyway\?' || return
  keys n
  expect "no to the close, the find box has the keys" 'focus=frmTrans/txtFind edit=AB5 ' || return
  keys Escape
  typed "5"
  expect "find dismissed, typing goes on in the cell" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=405 ' || return
  keys F2 shift+Left
  keys alt+a a
  expect "other activities by its command" 'front=frmOTrans' || return
  keys ctrl+j
  expect "journal again, its cell's edit back" 'front=frmTrans' 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=405 ' ||
    return
  typed "7"
  expect "the selected digit replaced" 'focus=frmTrans/grdSpecial cell=4,[0-9]+ edit=407 ' || return
  stop_program
}

# ---- A text a cell refuses ---------------------------------------------------
# An impossible or half-typed date in the journal's new entry, then Tab or
# Post: the words are said once, the text stays selected (the next key
# replaces it) and Escape puts back the cell's date. The close box, Close All
# Windows and Exit are not held by such a text: the journal's own question is
# asked (No gives the edit back as typed, Yes closes). The same on the
# purchase order's date with its OK, Tab and Close.
refused_date_said='modal=QMessageBox ask=The_date_must_be_valid_and_must_be_in_the_format_mm/dd/yy '
unposted_asked='modal=QMessageBox ask=The_entry_being_keyed_has_not_been_posted.__Close_anyway\?'

# The last trace line shows no message box a second after the one answered.
said_once() {
  sleep 1
  line=$(tail -n 1 "$trace")
  [[ $line != *modal=* ]]
}

refused_texts_at_scale() {
  start_again refused
  expect "started for refused texts" 'front=' || return
  keys ctrl+j
  expect "journal for a refused date" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial cell=1,' || return
  local cell
  cell=$(field cell)
  typed "02/30/24"
  keys Tab
  expect "an impossible date and Tab: the date's words" "$refused_date_said" || return
  keys Return
  expect "the date kept in its cell" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " || return
  check "said once" said_once
  typed "0"
  expect "the kept date was selected: the next key replaces it" "cell=$cell edit=0 " || return
  keys Escape
  expect "Escape puts back the cell's date" "cell=$cell edit=[0-9]{2}/[0-9]{2}/[0-9]{2} " || return
  typed "2/3"
  keys alt+o
  expect "a half-typed date and Post: the date's words" "$refused_date_said" || return
  keys Return
  expect "the half-typed date kept" "focus=frmTrans/grdSpecial cell=$cell edit=2/3 " || return
  check "said once" said_once
  click_frame_button 0.67
  expect "the close box not held: the journal asks" "$unposted_asked" || return
  keys n
  expect "No gives the edit back as typed" "focus=frmTrans/grdSpecial cell=$cell edit=2/3 " || return
  keys alt+w c
  expect "Close All Windows not held: the journal asks" "$unposted_asked" || return
  keys y
  expect "Yes closes the journal" 'front=- ' || return
  keys ctrl+j
  expect "journal again" 'front=frmTrans state=normal' "focus=frmTrans/grdSpecial cell=$cell " || return
  typed "13/01/24"
  keys alt+f x
  expect "Exit not held: the journal asks" "$unposted_asked" || return
  keys n
  expect "No keeps the program and the text" "focus=frmTrans/grdSpecial cell=$cell edit=13/01/24 " || return
  keys Escape Escape
  expect "the date put back, the journal closed asking nothing" 'front=- ' || return

  keys alt+a a
  expect "other activities for a refused date" 'front=frmOTrans state=normal' || return
  keys alt+e Tab Tab
  expect "the purchase order's date" 'focus=frmOTrans/grdDatePO cell=1,1 ' || return
  typed "00/10/24"
  keys alt+o
  expect "an impossible date and OK: the date's words" "$refused_date_said" || return
  keys Return Tab
  expect "Tab: the date's words again" "$refused_date_said" || return
  keys Return
  expect "the date kept" 'focus=frmOTrans/grdDatePO cell=1,1 edit=00/10/24 ' || return
  check "said once" said_once
  keys alt+c
  expect "Close not held: the page asks" \
    'modal=QMessageBox ask=The_document_being_keyed_has_not_been_recorded.__Close_anyway\?' || return
  keys y
  expect "Yes closes other activities" 'front=- ' || return
  stop_program
}

# ---- A refused text on the roads that close its window ----------------------
# "02/30/24" typed in the journal's new entry, no Tab. Other Activities'
# Sales Invoice tab with the journal behind: the journal comes in front and
# asks "Close anyway?" (never the date's words); No leaves Reconciliation as
# it was and the journal's date still typed, selected. The journal
# minimised, the Purch. Invoice tab: it comes back to ask; Yes closes it and
# the invoice page takes the keys in its number box. Customize's command
# over the journal behind and Generate Closing Entries over it minimised ask
# the same, the journal in front; No keeps it, the date selected. Purge
# Journal Entries over it behind asks its own question first: No leaves
# every window as it was; Yes, then the journal in front asks, and its No
# purges nothing. Report Selection with "02/30/24" in its
# Run Date: Other Activities and the journal opened over it let it go
# unsaid.
refused_on_roads_at_scale() {
  start_again roads
  expect "started for the roads" 'front=' || return
  keys ctrl+j
  expect "journal for the roads" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial cell=1,' || return
  local cell
  cell=$(field cell)
  typed "02/30/24"
  keys alt+a a
  expect "other activities over the journal" 'front=frmOTrans state=normal' 'others=frmTrans:normal' || return
  keys alt+v
  expect "Sales Invoice tab: the journal in front asks" "$unposted_asked" 'front=frmTrans state=normal' || return
  keys n
  expect "No: Reconciliation as it was" 'focus=frmOTrans/txtAmount_0 ' 'front=frmOTrans' || return
  check "asked once" said_once
  keys ctrl+j
  expect "the journal keeps the date" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " || return
  typed "02/30/24"
  expect "the date was selected: typed again, it is replaced" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " ||
    return
  click_frame_button 2.33
  expect "journal minimised" 'front=frmTrans state=minimized' || return
  keys alt+a a
  expect "other activities over the minimised journal" 'front=frmOTrans state=normal' 'others=frmTrans:minimized' ||
    return
  keys alt+u
  expect "Purch. Invoice tab: the journal restored asks" "$unposted_asked" 'front=frmTrans state=normal' || return
  keys y
  expect "Yes: the purchase invoice page, the keys in its number box" 'focus=frmOTrans/txtPIPI ' 'front=frmOTrans' \
    'others=-' || return
  check "asked once" said_once

  keys alt+t
  expect "reconciliation again" 'focus=frmOTrans/txtAmount_0 ' || return
  keys ctrl+j
  typed "02/30/24"
  keys alt+a a
  expect "the journal behind other activities" 'front=frmOTrans' 'others=frmTrans:normal' || return
  keys alt+a y
  expect "Customize over the journal behind: the journal in front asks" "$unposted_asked" 'front=frmTrans state=normal' ||
    return
  keys n
  expect "No: the journal in front, the date kept" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " \
    'front=frmTrans' || return
  check "asked once" said_once
  # The first click after the question's box may only take the activation back.
  click_frame_button 2.33
  [[ $(tail -n 1 "$trace") == *state=minimized* ]] || click_frame_button 2.33
  expect "journal minimised again" 'front=frmTrans state=minimized' || return
  keys alt+w Left Left Left j
  expect "Generate Closing Entries asks first" 'modal=QMessageBox ask=Generate_closing_journal_entries\?' || return
  keys y
  expect "then the journal, restored, asks" "$unposted_asked" 'front=frmTrans state=normal' || return
  keys n
  expect "No: the journal keeps the date" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " 'front=frmTrans' ||
    return
  check "asked once" said_once
  keys alt+a a
  expect "the journal behind again" 'front=frmOTrans' 'others=frmTrans:normal' || return
  keys alt+w Left Left Left p
  expect "Purge Journal Entries asks its own question first" 'modal=QMessageBox ask=Purge_journal_entries\?' || return
  keys n
  expect "No: every window as it was" 'front=frmOTrans' 'others=frmTrans:normal' || return
  check "the purge declined, nothing more said" said_once
  keys alt+w Left Left Left p
  expect "the purge asks first again" 'modal=QMessageBox ask=Purge_journal_entries\?' || return
  keys y
  expect "Yes: then the journal in front asks" "$unposted_asked" 'front=frmTrans state=normal' || return
  keys n
  expect "No: nothing purged, the journal keeps the date" "focus=frmTrans/grdSpecial cell=$cell edit=02/30/24 " \
    'front=frmTrans' || return
  check "asked once" said_once
  keys alt+w c
  expect "Close All Windows: the journal asks" "$unposted_asked" || return
  keys y
  expect "Yes closes every window" 'front=- ' || return

  # Reports > Report Selection (Alt+R is a button of Other Activities).
  keys alt+w Left Left s
  expect "report selection" 'front=frmRepBut' || return
  keys alt+u
  expect "its run date" 'focus=frmRepBut/grdDate ' || return
  typed "02/30/24"
  expect "an impossible run date typed" 'focus=frmRepBut/grdDate cell=1,1 edit=02/30/24 ' || return
  keys alt+a a
  expect "other activities over it: it goes, nothing said" 'front=frmOTrans' || return
  check "nothing said" said_once
  check "report selection gone" no_report_selection
  keys alt+w Left Left s
  keys alt+u
  typed "02/30/24"
  expect "the run date typed again" 'focus=frmRepBut/grdDate cell=1,1 edit=02/30/24 ' || return
  keys ctrl+j
  expect "the journal over it: it goes, nothing said" 'front=frmTrans' || return
  check "nothing said" said_once
  check "report selection gone" no_report_selection
  stop_program
}

# Report Selection is not among the windows shown.
no_report_selection() {
  line=$(tail -n 1 "$trace")
  [[ $line != *frmRepBut* ]]
}

# ---- A click in a window behind, then its title bar ---------------------------
# "Net 30" typed in a purchase order's terms, the journal brought over Other
# Activities, then a click on the order's line grid where the journal leaves
# it uncovered: Other Activities comes forward with the keys in the grid. A
# click on its title bar then leaves them there (the terms are not entered
# again with their text selected), so the next key goes to the cell.
clicked_control_keeps_keys_at_scale() {
  start_again clicked
  expect "started for a click in a window behind" 'front=' || return
  keys alt+a a
  expect "other activities for the click" 'front=frmOTrans state=normal' 'focus=frmOTrans/txtAmount_0 ' || return
  keys alt+e
  expect "purchase order page for the click" 'focus=frmOTrans/txtPONum ' || return
  local ox oy ow oh
  read -r ox oy ow oh <<<"$(place frame)"
  keys Tab Tab Tab Tab Down Tab
  typed "Net 30"
  keys Tab
  expect "the line grid's first cell" 'focus=frmOTrans/grdPO cell=1,1 ' || return
  local cx cy cw ch
  read -r cx cy cw ch <<<"$(place focusat)"
  keys shift+Tab End
  expect "back in the terms" 'focus=frmOTrans/txtPOTerms edit=Net_30 ' || return
  keys ctrl+j
  expect "journal over the order" 'front=frmTrans state=normal' 'others=.*frmOTrans:normal' || return
  local jx jy jw jh x y
  read -r jx jy jw jh <<<"$(place frame)"
  # Below the journal in the grid's first column, or right of it on the first row.
  if [ "$((jy + jh + ch))" -lt "$((oy + oh - 4 * ch))" ]; then
    x=$((cx + cw / 2))
    y=$((jy + jh + ch))
  elif [ "$((jx + jw + cw))" -lt "$((ox + ow - cw))" ]; then
    x=$((jx + jw + cw / 2))
    y=$((cy + ch / 2))
  else
    echo "FAIL  [$scale] the journal covers the order's line grid"
    failures=$((failures + 1))
    return
  fi
  click_place "$x" "$y" 0 0 0
  expect "a click on the order's lines brings it forward, the grid has the keys" 'focus=frmOTrans/grdPO cell=' \
    'front=frmOTrans' || return
  local cell
  cell=$(field cell)
  click_title
  expect "its title bar clicked, the grid keeps the keys" "focus=frmOTrans/grdPO cell=$cell edit= " || return
  typed "5"
  expect "typing goes to the cell, the terms as left" "focus=frmOTrans/grdPO cell=$cell edit=5 " || return
  keys shift+Tab
  expect "the terms kept" 'focus=frmOTrans/txtPOTerms edit=Net_30 ' || return
  stop_program
}

# ---- Enter on the button that has the keys ----------------------------------
# Shift+Tab (up to 16 times) until the trace shows the focus on the control
# named (window/control); says ok or FAIL as expect does.
shift_tab_to() {
  local what=$1 control=$2
  for _ in $(seq 16); do
    line=$(tail -n 1 "$trace" 2>/dev/null)
    [[ $line == "focus=$control "* ]] && break
    keys shift+Tab
  done
  expect "$what" "focus=$control " || return
}

# A purchase order keyed (Northwind Supply, n/30, 5 Lanterns at 10.00),
# Shift+Tab back to List, Enter: List's own road (it asks about the keyed
# order; No keeps it, Yes opens the list), nothing recorded. The sales
# invoice's date button "...": Enter drops down the calendar.
enter_on_buttons_at_scale() {
  start_again enter
  expect "started for Enter on buttons" 'front=' || return
  keys alt+a a
  expect "other activities for Enter on buttons" 'front=frmOTrans state=normal' || return
  keys alt+e
  expect "purchase order page for Enter on List" 'focus=frmOTrans/txtPONum edit=1 ' || return
  keys Tab Tab Tab Tab Down Tab
  typed "n/30"
  keys Tab
  typed "5"
  keys Tab
  typed "Lanterns"
  keys Tab
  typed "10"
  keys Tab
  expect "order keyed for Enter on List" 'focus=frmOTrans/grdPO cell=5,1 edit=[0-9]+ ' || return
  shift_tab_to "Shift+Tab back to List" frmOTrans/cmdPOList || return
  keys Return
  expect "Enter on List: List asks about the keyed order" \
    'modal=QMessageBox ask=The_document_being_keyed_has_not_been_recorded.__Close_anyway\?' || return
  keys n
  expect "No: the order stays, nothing recorded" 'front=frmOTrans ' || return
  check "no message after No" said_once
  shift_tab_to "Shift+Tab to the vendor" frmOTrans/cmbVendor || return
  expect "the vendor as chosen" 'focus=frmOTrans/cmbVendor edit=Northwind_Supply_* ' || return
  shift_tab_to "Shift+Tab back to List again" frmOTrans/cmdPOList || return
  keys Return
  expect "Enter on List asks again" 'modal=QMessageBox ask=The_document_being_keyed' || return
  keys y
  expect "Yes: the list of orders opens" 'modal=frmPOlist' || return
  keys Escape
  expect "the list closed: nothing recorded, the number still 1" 'focus=frmOTrans/txtPONum edit=1 ' 'front=frmOTrans ' ||
    return

  # The list closed with nothing taken leaves the order on the page: the
  # tab asks about it.
  keys alt+v
  expect "the order still keyed: the tab asks" 'modal=QMessageBox ask=The_document_being_keyed' || return
  keys y
  expect "sales invoice page for Enter on the calendar" 'focus=frmOTrans/txtInvNo ' || return
  local number
  number=$(field edit)
  keys Tab Tab Tab Tab Down
  expect "a customer chosen" 'focus=frmOTrans/cmbCustomer edit=[^ ]' || return
  shift_tab_to "Shift+Tab to the date's calendar button" frmOTrans/cmdCalendar || return
  keys Return
  expect "Enter on the calendar button: the calendar drops down" 'focus=[^ ]*DatePopup/' || return
  keys Escape
  expect "the calendar closed, the date cell has the keys" 'focus=frmOTrans/grdDate cell=1,1 ' || return
  check "nothing said" said_once
  shift_tab_to "Shift+Tab to the invoice number" frmOTrans/txtInvNo || return
  expect "the number as proposed: nothing recorded" "focus=frmOTrans/txtInvNo edit=$number " || return
  stop_program
}

# The payroll page's entry row: Tab out of the Date brings up the Voluntary
# Deductions frame with the keys in Employee Name. Enter presses its OK: the
# frame goes, the keys stay in Employee Name (a letter typed next stays in
# the grid), nothing asked. Then a new pay date (+) and Tab: the frame again,
# Enter asks nothing ("Record changes?" is not asked on a later row). Then
# a letter: it goes nowhere, the keys go to the frame's OK, and a click on
# the OK gives the grid the keys back in Employee Name.
payroll_frame_enter_at_scale() {
  start_again payroll
  expect "started for the deductions frame" 'front=' || return
  # The company keeps no employees: one added first, salaried.
  keys ctrl+a
  expect "account maintenance for an employee" 'front=frmAcctMaint ' || return
  keys alt+e
  expect "the employees' new-entry row" 'focus=frmAcctMaint/grdPayroll cell=1,1 ' || return
  typed "1"
  keys Tab
  typed "Pat Reed"
  keys Tab
  typed "1 Main St"
  keys Tab
  typed "Harbor ME 04000"
  keys Tab
  typed "123456789"
  keys Tab
  typed "1"
  keys Tab
  typed "12"
  keys Tab
  typed "6160"
  keys Tab
  typed "1000"
  keys alt+y
  expect "the employee added" 'focus=frmAcctMaint/grdPayroll cell=1,2 ' || return
  check "nothing said adding the employee" said_once
  keys alt+a a
  expect "other activities for payroll" 'front=frmOTrans state=normal' || return
  keys alt+y
  expect "payroll page: the entry row's date" 'focus=frmOTrans/grdPayTrans cell=1,[0-9]+ ' || return
  local row
  row=$(field cell | cut -d, -f2)
  keys Tab
  expect "Tab: the frame up, the keys in Employee Name" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  keys Return
  sleep 0.5
  expect "Enter: the keys stay in Employee Name" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  check "nothing asked" said_once
  # The first employee from the cell's list, a check number and 40 hours:
  # the frame gone, the keys went on in the grid. OK records the paycheck.
  keys F4 Down Return
  keys Tab
  expect "the frame gone: an employee chosen, the keys in the grid" "focus=frmOTrans/grdPayTrans cell=3,$row " ||
    return
  typed "101"
  keys alt+o
  sleep 1
  line=$(tail -n 1 "$trace")
  # Taxes not calculated: recorded anyway; the payroll check, when the
  # company prints them, closed.
  [[ $line == *ask=Taxes_were_not_calculated* ]] && keys y && sleep 1 && line=$(tail -n 1 "$trace")
  [[ $line == *front=frmCheck* ]] && keys Escape
  row=$((row + 1))
  expect "the paycheck recorded: the next entry row's date" "focus=frmOTrans/grdPayTrans cell=1,$row " || return
  typed "+"
  keys Tab
  expect "a later row's new pay date and Tab: the frame again" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  keys Return
  sleep 0.5
  expect "Enter on the new pay date's frame: the keys stay" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  check "no Record changes? asked" said_once
  keys shift+Tab
  typed "+"
  keys Tab
  expect "the frame up once more" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  typed "q"
  expect "a letter while the frame is up: the keys go to its OK" 'focus=frmOTrans/cmdVolOk ' || return
  # shellcheck disable=SC2046 # the place's four words
  click_place $(place focusat) 0.5
  expect "its OK clicked: the keys back in Employee Name" "focus=frmOTrans/grdPayTrans cell=2,$row " || return
  check "nothing asked after the click" said_once
  stop_program
}

# The payroll page's first Date, an entry being keyed in the journal, and the
# Sales Invoice tab chosen by its letter: the journal in front asks, and No
# leaves the payroll page as it was (no Voluntary Deductions frame in the
# way): the keys in the Date, the date selected, so that a date typed
# replaces it; Tab then leaves the Date for the row and brings the frame.
payroll_kept_by_refused_tab_at_scale() {
  start_again payrollkept
  expect "started for the payroll page kept" 'front=' || return
  keys ctrl+j
  expect "journal for an entry being keyed" 'front=frmTrans state=normal' 'focus=frmTrans/grdSpecial cell=1,' || return
  typed "03/28/24"
  keys Tab
  keys alt+a a
  expect "other activities over the journal" 'front=frmOTrans state=normal' 'others=frmTrans:normal' || return
  keys alt+y
  expect "payroll page: the first row's date" 'focus=frmOTrans/grdPayTrans cell=1,1 edit=[0-9/]+ ' || return
  local date
  date=$(field edit)
  keys alt+v
  expect "Sales Invoice tab: the journal in front asks" "$unposted_asked" 'front=frmTrans state=normal' || return
  keys n
  expect "No: the payroll date as it was" "focus=frmOTrans/grdPayTrans cell=1,1 edit=$date " 'front=frmOTrans' ||
    return
  check "asked once" said_once
  typed "04/01/24"
  expect "a date typed replaces it: no frame took the keys" 'focus=frmOTrans/grdPayTrans cell=1,1 edit=04/01/24 ' ||
    return
  keys Tab
  expect "Tab: the frame up, the keys in Employee Name" 'focus=frmOTrans/grdPayTrans cell=2,1 ' || return
  typed "q"
  expect "a letter while the frame is up: the keys go to its OK" 'focus=frmOTrans/cmdVolOk ' || return
  stop_program
}

# ---- A pasted text on every road ---------------------------------------------
# Customize: Problem Name copied (Ctrl+C) and put into Company Name by
# Edit > Paste, as much as the box takes: the page's Close asks "Record changes?" (No keeps the
# name). Reconciliation: " 40 " on the desktop's clipboard (with xclip)
# put into Bank Charges by the right-click menu's Paste, by keys: the box
# takes 40, as Ctrl+V takes it.
pasted_texts_at_scale() {
  start_again paste
  expect "started for the pastes" 'front=' || return
  keys alt+a y
  expect "customize: the keys in Company Name" 'focus=frmSysSetup/txtCompanyName ' || return
  keys Tab
  expect "problem name, selected" 'focus=frmSysSetup/txtProblemName edit=Sample_merchandising_company ' || return
  keys ctrl+c shift+Tab alt+e p
  expect "Edit > Paste into Company Name, cut to its 25 characters" \
    'focus=frmSysSetup/txtCompanyName edit=Sample_merchandising_comp ' || return
  keys alt+c
  expect "its Close asks about the pasted name" \
    'modal=QMessageBox ask=Data_on_the_Company_Information_dialog_has_changed.__Record_changes\?' || return
  keys n
  expect "No closes customize" 'front=- ' || return
  if command -v xclip >/dev/null; then
    printf ' 40 ' | xclip -selection clipboard
    keys alt+a a
    expect "reconciliation" 'focus=frmOTrans/txtAmount_0 ' || return
    keys Tab Tab Tab
    expect "the first bank charge" 'focus=frmOTrans/txtAmount_3 edit= ' || return
    keys Menu
    sleep 0.5
    keys p
    expect "the right-click Paste takes ' 40 ' as 40" 'focus=frmOTrans/txtAmount_3 edit=40 ' || return
    check "nothing said" said_once
  else
    echo "skip  [$scale] the right-click Paste of ' 40 ' (no xclip to fill the clipboard)"
  fi
  stop_program
}

# ---- The keys after a question answered so that the window stays -----------
# The journal: a posted entry's Debit reached by keys, Delete by its letter,
# "Delete journal entry?" answered No, then Escape: the keys back in the
# cell each time, and Enter moves on (it neither presses Delete again nor
# deletes). "40" typed in the new entry's Credit, Find, Escape (the edit
# given back), Escape: the cell empty, as before the typing. Reconciliation:
# the last outstanding check removed by Enter on Remove: the keys in the
# list, and the next Enter keeps the page open, nothing recorded.
keys_after_no_at_scale() {
  start_again afterno
  expect "started for the keys after No" 'front=' || return
  keys ctrl+j
  expect "journal for Delete" 'focus=frmTrans/grdSpecial cell=1,6 ' || return
  keys Up Up Right Right Right
  expect "a posted entry's Debit" 'focus=frmTrans/grdSpecial cell=4,4 edit=300.00 ' || return
  local answer
  for answer in n Escape; do
    keys alt+d
    expect "Delete asks" 'modal=QMessageBox ask=Delete_journal_entry\?' || return
    keys "$answer"
    expect "Delete answered by $answer: the keys back in the cell" 'focus=frmTrans/grdSpecial cell=4,4 edit=300.00 ' ||
      return
    keys Return
    expect "Enter moves on, nothing deleted" 'focus=frmTrans/grdSpecial cell=4,5 ' || return
    check "no question again" said_once
    keys Up
  done
  keys Down Down Right
  typed "40"
  keys ctrl+f
  expect "Find over the typed credit" 'focus=frmTrans/txtFind ' || return
  keys Escape
  expect "the credit's edit given back" 'focus=frmTrans/grdSpecial cell=5,6 edit=40 ' || return
  keys Escape
  expect "Escape: the credit empty again" 'focus=frmTrans/grdSpecial cell=5,6 edit= ' || return
  keys Escape
  expect "the journal closes, nothing keyed in it" 'front=- ' || return

  # A line given back as it stood: 66 typed in the Credit of a line whose
  # Debit is 40, Close answered No, Escape; the Debit stays, so the next
  # Escape asks about the entry.
  keys ctrl+j
  expect "journal for a line given back" 'focus=frmTrans/grdSpecial cell=1,6 ' || return
  keys Tab Tab
  typed "1110"
  keys Tab
  typed "40"
  keys Tab
  typed "66"
  keys alt+c
  expect "Close over the typed credit asks" 'modal=QMessageBox ask=The_entry_being_keyed_has_not_been_posted' || return
  keys n
  expect "the credit's edit given back" 'focus=frmTrans/grdSpecial cell=5,6 edit=66 ' || return
  keys Escape Escape
  expect "the Debit kept: the next Escape asks" \
    'modal=QMessageBox ask=The_entry_being_keyed_has_not_been_posted.__Close_anyway\?' || return
  keys y
  expect "the journal closes on Yes" 'front=- ' || return

  keys alt+a a
  expect "other activities for the bank page" 'focus=frmOTrans/txtAmount_0 ' || return
  # shellcheck disable=SC2046 # sixteen Tabs
  keys $(printf 'Tab %.0s' $(seq 16))
  expect "the checks from the journals" 'focus=frmOTrans/lstPayments ' || return
  keys Tab Return Tab Down Tab
  expect "C101 outstanding, Tab to Remove" 'focus=frmOTrans/cmdRemove ' || return
  keys Return
  expect "the last check removed: the keys in its list" 'focus=frmOTrans/lstOutstanding ' || return
  keys Return
  expect "Enter there keeps the page" 'focus=frmOTrans/lstOutstanding ' 'front=frmOTrans ' || return
  check "nothing asked or said" said_once
  stop_program
}

# ---- Words and keys with a window minimised ---------------------------------
# Customize, Required Accts.: "2199" (not in the chart) typed over Federal
# Income Tax Payable's number, no Tab, the window minimised by its button;
# Close All Windows: the refusal is said over Customize, brought back, and
# Enter leaves the keys in the cell. The journal holding "02/30/24" in its
# Date, minimised; Purge Journal Entries answered No: the keys stay on its
# minimised frame, Right and a letter ask nothing, and its restore button
# gives the date back as typed.
minimised_words_at_scale() {
  start_again minimised
  expect "started for a minimised window's words" 'front=' || return
  keys alt+a y
  keys alt+q
  expect "Required Accts." 'focus=frmSysSetup/grdReqAcct cell=1,1 ' || return
  keys Down Down Down Down Down Down Down
  typed "2199"
  expect "2199 typed over a payroll liability's number" 'focus=frmSysSetup/grdReqAcct cell=1,8 edit=2199 ' || return
  click_third_frame_button
  expect "Customize minimised" 'front=frmSysSetup state=minimized' || return
  keys alt+w c
  expect "Close All Windows: the refusal said over Customize, brought back" \
    'modal=QMessageBox ask=Account_is_not_in_the_chart_of_accounts. ' 'front=frmSysSetup state=normal' || return
  keys Return
  expect "the keys back in the refused cell" 'focus=frmSysSetup/grdReqAcct cell=1,8 edit=2199 ' || return
  check "said once" said_once
  keys Escape Escape
  expect "Customize closed" 'front=- ' || return
  keys ctrl+j
  expect "journal for the purge" 'focus=frmTrans/grdSpecial cell=1,6 ' || return
  typed "02/30/24"
  click_third_frame_button
  expect "the journal minimised holding a refused date" 'front=frmTrans state=minimized' || return
  keys alt+p p
  expect "Purge asks" 'modal=QMessageBox ask=Purge_journal_entries\? ' || return
  keys n
  expect "No: the keys on the minimised journal's frame" 'focus=MainForm/frmTransFrame ' \
    'front=frmTrans state=minimized' || return
  keys Right x
  check "Right and a letter ask nothing" said_once
  expect "the journal still minimised" 'focus=MainForm/frmTransFrame ' 'front=frmTrans state=minimized' || return
  click_third_frame_button
  expect "restored: the date given back as typed" 'focus=frmTrans/grdSpecial cell=1,6 edit=02/30/24 ' \
    'front=frmTrans state=normal' || return
  stop_program
}

for s in $scales; do
  run_at_scale "$s"
  stop_program
  lent_keys_at_scale
  stop_program
  bank_after_posting_on_road
  stop_program
  bank_check_kept_after_correction
  stop_program
  keys_back_at_scale
  stop_program
  refused_texts_at_scale
  stop_program
  refused_on_roads_at_scale
  stop_program
  clicked_control_keeps_keys_at_scale
  stop_program
  enter_on_buttons_at_scale
  stop_program
  payroll_frame_enter_at_scale
  stop_program
  payroll_kept_by_refused_tab_at_scale
  stop_program
  pasted_texts_at_scale
  stop_program
  keys_after_no_at_scale
  stop_program
  minimised_words_at_scale
  stop_program
done

if [ "$failures" -gt 0 ]; then
  echo "desktop-check: $failures check(s) failed."
  exit 1
fi
echo "desktop-check: every check passed."
