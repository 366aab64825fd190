#!/usr/bin/env bash
# A virtual desktop for the scripts that drive the programs by real keys and
# clicks: Xvfb with the openbox window manager. Source it, then
#   vd_start [WxH]     starts both, exports DISPLAY; returns 1 (and says why)
#                      when no virtual display can be started
#   vd_shot FILE.png   a screenshot of the whole screen
#   vd_stop            stops what vd_start started (also on exit)
# Each caller gets a display number of its own, so runs can share a machine.

vd_available() {
  command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1
}

vd_start() {
  local size=${1:-1280x1024}
  if ! vd_available; then
    echo "virtual-desktop: Xvfb, openbox or xdotool is missing (scripts/setup.sh installs them)." >&2
    return 1
  fi
  VD_DIR=$(mktemp -d)
  # -displayfd lets Xvfb choose a free display number and tell us which.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$VD_DIR/display" >"$VD_DIR/xvfb.log" 2>&1 &
  VD_XVFB=$!
  local n=""
  for _ in $(seq 100); do
    n=$(tr -d '[:space:]' <"$VD_DIR/display" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$VD_XVFB" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    echo "virtual-desktop: Xvfb did not start ($(tail -n 1 "$VD_DIR/xvfb.log" 2>/dev/null))." >&2
    vd_stop
    return 1
  fi
  export DISPLAY=":$n"
  openbox >"$VD_DIR/openbox.log" 2>&1 &
  VD_OPENBOX=$!
  # The window manager is up once it has set its check window on the root.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  trap vd_stop EXIT
  return 0
}

vd_shot() {
  import -window root "${1:?file.png}"
}

vd_stop() {
  [ -n "${VD_OPENBOX:-}" ] && kill "$VD_OPENBOX" 2>/dev/null
  [ -n "${VD_XVFB:-}" ] && kill "$VD_XVFB" 2>/dev/null
  wait "${VD_OPENBOX:-}" "${VD_XVFB:-}" 2>/dev/null
  [ -n "${VD_DIR:-}" ] && rm -rf "$VD_DIR"
  VD_OPENBOX="" VD_XVFB="" VD_DIR=""
  return 0
}
