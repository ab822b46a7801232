# Sourced by scripts/test, run, bench and soak: a private Wine prefix on a private Xvfb display.
#   wine_session_start <prefix-dir>   sets DISPLAY, WINEPREFIX, locale; warms the wineserver
#                                     (QUORVANE_USE_DISPLAY=1 keeps a set DISPLAY, no Xvfb)
#   wine_session_stop                 ends the wineserver and Xvfb
#   wine_runs_emulated                true where 32-bit programs run only under qemu-user
#
# A new prefix is copied from one initialised once per machine and Wine version and kept in
# the cache beside the libjpeg build: `wineboot -i` takes seconds on a machine that runs 32-bit
# code, but many minutes where every 32-bit program is emulated.

export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

QUORVANE_CACHE_DIR="${QUORVANE_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quorvane}"

# A binfmt_misc entry is tried before the kernel's own loader, so while one hands i386
# programs to qemu, every 32-bit Wine process is emulated, whatever the kernel could do.
wine_runs_emulated() {
  local entry
  for entry in /proc/sys/fs/binfmt_misc/*; do
    [ -f "$entry" ] || continue
    if grep -qx enabled "$entry" 2>/dev/null && grep -q '^interpreter .*qemu-i386' "$entry" 2>/dev/null; then
      return 0
    fi
  done
  return 1
}

# Prints the path of an initialised prefix for this Wine version, making it when missing.
wine_prefix_template() {
  local version template making
  version=$(dpkg-query -W -f='${Version}' wine32:i386 2>/dev/null || echo unknown)
  template="$QUORVANE_CACHE_DIR/wineprefix-${version//[^A-Za-z0-9.+-]/_}"
  if [ ! -f "$template/system.reg" ]; then
    making="$template.making.$$"
    rm -rf "$making" && mkdir -p "$making"
    WINEPREFIX="$making" wineboot -i >/dev/null 2>&1 </dev/null
    WINEPREFIX="$making" wineserver -w >/dev/null 2>&1 </dev/null
    if [ -f "$making/system.reg" ]; then
      rm -rf "$template" && mv "$making" "$template"
    else
      rm -rf "$making"
      return 1
    fi
  fi
  echo "$template"
}

wine_session_start() {
  local prefix="$1" fdfile template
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
    if template=$(wine_prefix_template); then
      rm -rf "$WINEPREFIX" && cp -a "$template" "$WINEPREFIX"
    else
      wineboot -i >/dev/null 2>&1 </dev/null
    fi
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
