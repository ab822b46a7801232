# Sourced by scripts/test, run, bench and soak: a private Wine prefix on a private Xvfb display.
#   wine_session_start <prefix-dir>   sets DISPLAY, WINEPREFIX, locale; warms the wineserver
#                                     (QUORVANE_USE_DISPLAY=1 keeps a set DISPLAY, no Xvfb)
#   wine_session_stop                 ends the wineserver and Xvfb
#   wine_runs_emulated                true where 32-bit programs run only under qemu-user
#   wine_reaches_other_processes      true where Wine can read and write another process's memory
#
# A new prefix is copied from one initialised once per machine and Wine version and kept in
# the cache beside the libjpeg build: `wineboot -i` takes seconds on a machine that runs 32-bit
# code, but many minutes where every 32-bit program is emulated.

export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

. "$(dirname "${BASH_SOURCE[0]}")/wine-native-server.sh"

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
  local template making
  template="$QUORVANE_CACHE_DIR/wineprefix-$(wine_version)"
  if [ ! -f "$template/system.reg" ]; then
    making="$template.making.$$"
    rm -rf "$making" && mkdir -p "$making"
    WINEPREFIX="$making" wineboot -i >/dev/null 2>&1 </dev/null
    WINEPREFIX="$making" wine_server -w >/dev/null 2>&1 </dev/null
    if [ -f "$making/system.reg" ]; then
      rm -rf "$template" && mv "$making" "$template"
    else
      rm -rf "$making"
      return 1
    fi
  fi
  echo "$template"
}

# True when another process's memory can be read and written here: always where 32-bit code
# runs natively; where it is emulated, only through the native wineserver.
wine_reaches_other_processes() {
  ! wine_runs_emulated || [ -x "$(wine_native_server_path)" ]
}

# Runs the session's wineserver: where 32-bit code is emulated and the native one is there,
# that one (Wine starts it too, through WINESERVER), else Wine's own.
wine_server() {
  if [ -n "${WINESERVER:-}" ]; then "$WINESERVER" "$@"; else wineserver "$@"; fi
}

wine_session_start() {
  local prefix="$1" fdfile template
  mkdir -p "$(dirname "$prefix")"
  export WINEPREFIX="$prefix"
  if wine_runs_emulated && [ -x "$(wine_native_server_path)" ]; then
    export WINESERVER="$(wine_native_server_path)"
  fi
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
  wine_server -p
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_session_stop() {
  [ -n "${WINEPREFIX:-}" ] && wine_server -k >/dev/null 2>&1 || true
  [ -n "${QUORVANE_XVFB_PID:-}" ] && kill "$QUORVANE_XVFB_PID" 2>/dev/null || true
  wait "${QUORVANE_XVFB_PID:-}" 2>/dev/null || true
}
