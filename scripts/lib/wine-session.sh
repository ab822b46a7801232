# Sourced by scripts/test and scripts/run: a private Wine prefix on a private Xvfb display.
#   wine_session_start <prefix-dir>   sets DISPLAY, WINEPREFIX, locale; warms the wineserver
#                                     (QUORVANE_USE_DISPLAY=1 keeps a set DISPLAY, no Xvfb)
#   wine_session_stop                 ends the wineserver and Xvfb

export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wine_session_start() {
  local prefix="$1" fdfile
  mkdir -p "$(dirname "$prefix")"
  export WINEPREFIX="$prefix"
  if [ -n "${QUORVANE_USE_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then
    QUORVANE_XVFB_PID=""  # the caller asked for the user's own display
  else
    # Xvfb picks a free display itself, so several sessions can run side by side.
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    QUORVANE_XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$fdfile")"
    rm -f "$fdfile"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 </dev/null
  fi
  # Wine's helper processes inherit the first wine process's output; warm the server
  # with that output elsewhere so no test runner waits on their pipes.
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_session_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
  [ -n "${QUORVANE_XVFB_PID:-}" ] && kill "$QUORVANE_XVFB_PID" 2>/dev/null || true
  wait "${QUORVANE_XVFB_PID:-}" 2>/dev/null || true
}
