# Sourced by scripts/test, run, bench and soak: a private Wine prefix on a private Xvfb display.
#   wine_session_start <prefix-dir> [--use-display]
#                                     ends what an earlier session of the prefix left running,
#                                     sets DISPLAY, WINEPREFIX, locale; warms the wineserver
#                                     (--use-display keeps a set DISPLAY, no Xvfb); fails when
#                                     the first Wine process does not end in time
#                                     (wine_session_open, wine_prefix_prepare and
#                                     wine_session_warm in turn)
#   wine_session_open <prefix-dir> [--use-display]
#                                     the first step alone: ends what an earlier session left,
#                                     sets DISPLAY, WINEPREFIX, locale
#   wine_prefix_prepare <prefix-dir>  makes the prefix ready (copied from the cache's template,
#                                     made first when missing); may run in a process of its own
#                                     beside other work once the session is open
#   wine_session_warm                 the last step: starts the wineserver and the first Wine
#                                     process of an open session with a ready prefix
#   wine_session_stop                 ends the session's processes, wineserver and Xvfb
#   wine_runs_emulated                true where 32-bit programs run under qemu-user
#   wine_reaches_other_processes      true where Wine can read and write another process's memory
#   pids_track <file> <pid> [group]   notes a process (with `group`, its process group) in file
#   pids_end <file>                   ends what file notes and still runs, then removes file
#
# A session notes its Xvfb in <prefix-dir>.session. A run that was killed leaves it behind with
# its wineserver and Wine processes; the next session of the same prefix ends them first, so it
# never joins them.
#
# A new prefix is copied from one initialised once per machine and Wine version and kept in
# the cache beside the libjpeg build: `wineboot -i` takes seconds on a machine that runs 32-bit
# code, but many minutes where every 32-bit program is emulated.

export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

. "$(dirname "${BASH_SOURCE[0]}")/wine-native-server.sh"
. "$(dirname "${BASH_SOURCE[0]}")/machine-kind.sh"

# Limits on Wine processes that must end by themselves: the first of a session (it starts the
# wineserver and every service) and the prefix's initialisation. Generous for the emulator.
WINE_FIRST_PROCESS_TIMEOUT=300
WINE_BOOT_TIMEOUT=900
# Where Wine looks for the program to start when a process crashes.
WINE_CRASH_DEBUGGER_KEY='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
# Written last into a prefix that wineboot initialised completely.
WINE_PREFIX_MARKER=.quorvane-prefix-ready

wine_runs_emulated() {
  binfmt_qemu_active
}

# True when another process's memory can be read and written here: always where 32-bit code
# runs natively; where it is emulated, only through the native wineserver.
wine_reaches_other_processes() {
  ! wine_runs_emulated || [ -x "$(wine_native_server_path)" ]
}

# Runs the session's wineserver: where 32-bit code is emulated and the native one is there,
# that one (Wine starts it too, through WINESERVER), else Wine's own.
wine_server() {
  "${WINESERVER:-wineserver}" "$@"
}

# The start time of a process (clock ticks since boot), empty when it is gone: with the pid it
# names one process, never a later one that got the same pid.
pid_start_time() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat="${stat##*) }"
  awk '{ print $20 }' <<<"$stat"
}

pids_track() {
  local start
  start=$(pid_start_time "$2")
  [ -n "$start" ] && echo "$2 $start ${3:-process}" >>"$1"
}

pids_end() {
  local file="$1" pid start kind live=() target
  [ -f "$file" ] || return 0
  while read -r pid start kind; do
    [ -n "$pid" ] && [ "$(pid_start_time "$pid")" = "$start" ] || continue
    [ "$pid" != "$$" ] || continue
    live+=("$pid:$kind")
  done <"$file"
  for target in "${live[@]}"; do
    if [ "${target#*:}" = group ]; then kill -TERM -- "-${target%%:*}" 2>/dev/null; fi
    kill -TERM "${target%%:*}" 2>/dev/null
  done
  for _ in $(seq 50); do
    local any=0
    for target in "${live[@]}"; do kill -0 "${target%%:*}" 2>/dev/null && any=1; done
    [ "$any" = 0 ] && break
    sleep 0.1
  done
  for target in "${live[@]}"; do
    if [ "${target#*:}" = group ]; then kill -KILL -- "-${target%%:*}" 2>/dev/null; fi
    kill -KILL "${target%%:*}" 2>/dev/null
  done
  rm -f "$file"
  return 0
}

pid_alive() {  # <pid>
  [ -n "$(pid_start_time "$1")" ]
}

# Removes what killed runs left half-made beside <dir>: <dir>.making.<pid> and <dir>.copy.<pid>
# whose process is gone.
wine_remove_half_made() {
  local leftover pid
  for leftover in "$1".making.* "$1".copy.*; do
    [ -e "$leftover" ] || continue
    pid="${leftover##*.}"
    case "$pid" in *[!0-9]*|"") continue ;; esac
    pid_alive "$pid" && continue
    rm -rf "$leftover"
  done
}

# Initialises a prefix at <dir> under a temporary name and renames it into place once wineboot
# succeeded and the marker is written, last.
wine_make_prefix() {
  local dir="$1" making="$1.making.$$" ok=0
  rm -rf "$making" && mkdir -p "$making" || return 1
  if WINEPREFIX="$making" timeout "$WINE_BOOT_TIMEOUT" wineboot -i >/dev/null 2>&1 </dev/null &&
     WINEPREFIX="$making" timeout "$WINE_BOOT_TIMEOUT" "${WINESERVER:-wineserver}" -w >/dev/null 2>&1 </dev/null &&
     [ -f "$making/system.reg" ]; then
    : >"$making/$WINE_PREFIX_MARKER" && ok=1
  fi
  if [ "$ok" = 1 ] && { [ ! -e "$dir" ] || rm -rf "$dir"; } && mv "$making" "$dir"; then
    return 0
  fi
  echo "wine session: wineboot did not initialise a prefix at $dir" >&2
  WINEPREFIX="$making" wine_server -k >/dev/null 2>&1 </dev/null
  rm -rf "$making"
  return 1
}

# Prints the path of an initialised prefix for this Wine version, making it when missing.
wine_prefix_template() {
  local template
  template="$QUORVANE_CACHE_DIR/wineprefix-template-$(wine_version)"
  wine_remove_half_made "$template"
  if [ ! -f "$template/$WINE_PREFIX_MARKER" ]; then
    wine_make_prefix "$template" || return 1
  fi
  echo "$template"
}

# Ends what an earlier session of <prefix> left running: the processes it noted, and the
# wineserver of the prefix with every Wine process it serves.
wine_session_end_stale() {
  local prefix="$1"
  wine_session_environment
  pids_end "$prefix.session"
  if [ -d "$prefix" ]; then
    WINEPREFIX="$prefix" timeout 60 "${WINESERVER:-wineserver}" -k >/dev/null 2>&1 </dev/null
  fi
  return 0
}

# Decides the Wine variables here, never inherited from the caller's shell.
wine_session_environment() {
  unset WINESERVER WINEARCH WINELOADER WINEDLLPATH WINEPREFIX
  if wine_runs_emulated && [ -x "$(wine_native_server_path)" ]; then
    export WINESERVER="$(wine_native_server_path)"
  fi
}

wine_session_start() {
  wine_session_open "$@" && wine_prefix_prepare "$1" && wine_session_warm
}

wine_session_open() {
  local prefix="$1" use_display="" fdfile
  [ "${2:-}" = --use-display ] && use_display=1
  mkdir -p "$(dirname "$prefix")"
  QUORVANE_XVFB_PID=""
  wine_session_end_stale "$prefix"
  QUORVANE_SESSION_FILE="$prefix.session"
  : >"$QUORVANE_SESSION_FILE"
  export WINEPREFIX="$prefix"
  if [ -n "$use_display" ] && [ -n "${DISPLAY:-}" ]; then
    QUORVANE_XVFB_PID=""  # the caller asked for the user's own display
  else
    # Xvfb picks a free display itself, so several sessions can run side by side.
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 </dev/null &
    QUORVANE_XVFB_PID=$!
    pids_track "$QUORVANE_SESSION_FILE" "$QUORVANE_XVFB_PID"
    for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$fdfile")"
    rm -f "$fdfile"
  fi
}

wine_prefix_prepare() {
  local prefix="$1" template copy
  wine_remove_half_made "$prefix"
  [ -f "$prefix/$WINE_PREFIX_MARKER" ] && return 0
  if template=$(wine_prefix_template); then
    copy="$prefix.copy.$$"
    rm -rf "$copy" && cp -a "$template" "$copy" && rm -rf "$prefix" && mv "$copy" "$prefix" ||
      { echo "wine session: could not copy the prefix $template to $prefix" >&2; rm -rf "$copy"; return 1; }
  else
    wine_make_prefix "$prefix" || return 1
  fi
}

wine_session_warm() {
  # Wine's helper processes inherit the first wine process's output; warm the server
  # with that output elsewhere so no test runner waits on their pipes. That first process
  # also names no debugger for a crash: Wine would start its own, which waits for a user who
  # is not there (and hangs where 32-bit code is emulated), so a crashed test would hold its
  # runner until the timeout instead of failing at once.
  # On the session's own Xvfb no window manager runs. Wine would still leave the top-level
  # windows to one, and wait 2 s for it each time such a window is hidden or destroyed; told
  # that none manages them, it places and activates them itself. On the caller's display
  # (--use-display) the window manager that runs there keeps them.
  local settings="$WINEPREFIX.session-settings.reg" managed='"Managed"=-'
  [ -n "${QUORVANE_XVFB_PID:-}" ] && managed='"Managed"="N"'
  printf 'REGEDIT4\n\n[%s]\n"Debugger"="false"\n\n[%s]\n%s\n' \
    "HKEY_LOCAL_MACHINE\\${WINE_CRASH_DEBUGGER_KEY#HKLM\\}" 'HKEY_CURRENT_USER\Software\Wine\X11 Driver' \
    "$managed" >"$settings"
  wine_server -p
  timeout "$WINE_FIRST_PROCESS_TIMEOUT" wine reg import "Z:${settings//\//\\}" >/dev/null 2>&1 </dev/null
  if [ $? = 124 ]; then
    echo "wine session: the first Wine process did not end within $WINE_FIRST_PROCESS_TIMEOUT s" >&2
    return 1
  fi
}

wine_session_stop() {
  if [ -n "${QUORVANE_SESSION_FILE:-}" ]; then
    [ -n "${WINEPREFIX:-}" ] && timeout 60 "${WINESERVER:-wineserver}" -k >/dev/null 2>&1 </dev/null
    pids_end "$QUORVANE_SESSION_FILE"
    wait "${QUORVANE_XVFB_PID:-}" 2>/dev/null
    QUORVANE_SESSION_FILE=""
  fi
  return 0
}
