#!/usr/bin/env bash
# The set-up scripts' decisions, as tables over fake folders in a temporary directory:
#   apt sources:  which deb-src and backports entries setup writes from the machine's own
#                 one-line and deb822 entries, or the message when it finds none;
#   binfmt_misc:  the kind of machine for 32-bit programs, and what setup does about the entry.
# Usage: script_decisions_test.sh <source-dir>
set -uo pipefail
src="$1"
. "$src/scripts/lib/machine-kind.sh"
. "$src/scripts/lib/apt-sources.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --- apt sources -------------------------------------------------------------------------------

oneline_list='# the installer wrote these
deb http://mirror.example/debian bookworm main
deb http://mirror.example/debian-security bookworm-security main
deb-src http://mirror.example/debian bookworm main'

deb822_sources='Types: deb
# a comment inside the stanza
URIs: http://deb822.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb822.example/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://switched-off.example/debian
Suites: bookworm
Components: main
Enabled: no'

# Makes APT_DIR with the given one-line and deb822 texts ("-" for none).
make_apt() {  # <dir> <sources.list text|-> <debian.sources text|->
  rm -rf "$1"; mkdir -p "$1/sources.list.d"
  [ "$2" = - ] || printf '%s\n' "$2" >"$1/sources.list"
  [ "$3" = - ] || printf '%s\n' "$3" >"$1/sources.list.d/debian.sources"
}

# Runs a function as setup does (set -euo pipefail), in a subshell; prints its status last.
as_setup() {
  (set -euo pipefail; "$@") 2>"$work/stderr" >/dev/null
  echo $?
}

# name | sources.list | debian.sources | status | files written (src) | text that must be in them | message
while IFS='|' read -r name list sources want_status want_files want_text want_message; do
  [ -n "$name" ] || continue
  dir="$work/apt"
  list_text=-; sources_text=-
  [ "$list" = yes ] && list_text="$oneline_list"
  [ "$sources" = yes ] && sources_text="$deb822_sources"
  make_apt "$dir" "$list_text" "$sources_text"
  status=$(as_setup apt_write_src_entries "$dir")
  [ "$status" = "$want_status" ] || fail "src $name: status $status, expected $want_status ($(cat "$work/stderr"))"
  files=$(cd "$dir/sources.list.d" && ls quorvane-* 2>/dev/null | tr '\n' ' ')
  [ "$files" = "$want_files" ] || fail "src $name: wrote '$files', expected '$want_files'"
  for text in $want_text; do
    grep -rqxF -- "${text//_/ }" "$dir/sources.list.d/" || fail "src $name: no line '${text//_/ }'"
  done
  if [ -n "$want_message" ]; then
    grep -qF -- "$want_message" "$work/stderr" || fail "src $name: message '$(cat "$work/stderr")' lacks '$want_message'"
  fi
  if [ -f "$dir/sources.list.d/quorvane-src.sources" ]; then
    grep -q 'switched-off' "$dir/sources.list.d/quorvane-src.sources" && fail "src $name: took a stanza with Enabled: no"
    grep -q '^Types: deb$' "$dir/sources.list.d/quorvane-src.sources" && fail "src $name: a binary stanza was repeated as is"
  fi
done <<'ROWS'
one-line only|yes|no|0|quorvane-src.list |deb-src_http://mirror.example/debian_bookworm_main|
deb822 only|no|yes|0|quorvane-src.sources |Types:_deb-src URIs:_http://deb822.example/debian|
both|yes|yes|0|quorvane-src.list quorvane-src.sources |deb-src_http://mirror.example/debian_bookworm_main Types:_deb-src|
neither|no|no|1||| to repeat as deb-src
ROWS

# name | sources.list | debian.sources | status | file written (backports) | line that must be in it | message
while IFS='|' read -r name list sources want_status want_files want_text want_message; do
  [ -n "$name" ] || continue
  dir="$work/apt"
  list_text=-; sources_text=-
  [ "$list" = yes ] && list_text="$oneline_list"
  [ "$sources" = yes ] && sources_text="$deb822_sources"
  make_apt "$dir" "$list_text" "$sources_text"
  status=$(as_setup apt_write_backports_entries "$dir" bookworm)
  [ "$status" = "$want_status" ] || fail "backports $name: status $status, expected $want_status ($(cat "$work/stderr"))"
  files=$(cd "$dir/sources.list.d" && ls quorvane-* 2>/dev/null | tr '\n' ' ')
  [ "$files" = "$want_files" ] || fail "backports $name: wrote '$files', expected '$want_files'"
  for text in $want_text; do
    grep -rqxF -- "${text//_/ }" "$dir/sources.list.d/" || fail "backports $name: no line '${text//_/ }'"
  done
  grep -rqs 'security' "$dir/sources.list.d/"quorvane-* && fail "backports $name: took the security mirror"
  if [ -n "$want_message" ]; then
    grep -qF -- "$want_message" "$work/stderr" || fail "backports $name: message '$(cat "$work/stderr")' lacks '$want_message'"
  fi
done <<'ROWS'
one-line only|yes|no|0|quorvane-backports.list |deb_http://mirror.example/debian_bookworm-backports_main|
deb822 only|no|yes|0|quorvane-backports.sources |Suites:_bookworm-backports URIs:_http://deb822.example/debian Types:_deb|
both|yes|yes|0|quorvane-backports.sources |Suites:_bookworm-backports|
neither|no|no|1||| so no mirror to take bookworm-backports
ROWS

# --- binfmt_misc --------------------------------------------------------------------------------

i386_magic=7f454c4601010100000000000000000002000300
i386_mask=fffffffffffefe00fffffffffffffffffeffffff

make_binfmt() {  # <dir> <status: enabled|disabled|-> [<name> <enabled|disabled> <interpreter>]
  rm -rf "$1"; mkdir -p "$1"
  : >"$1/register"
  [ "$2" = - ] || echo "$2" >"$1/status"
  [ -n "${3:-}" ] || return 0
  printf '%s\ninterpreter %s\nflags: F\noffset 0\nmagic %s\nmask %s\n' \
    "$4" "$5" "$i386_magic" "$i386_mask" >"$1/$3"
}

# name | status | entry (name,state,interpreter or -) | kernel runs 32-bit | --emulate-32bit | kind | plan | text in the reason
while IFS='|' read -r name status entry kernel32 want_qemu want_kind want_plan want_why; do
  [ -n "$name" ] || continue
  dir="$work/binfmt_misc"
  if [ "$entry" = - ]; then
    make_binfmt "$dir" "$status"
  else
    IFS=, read -r entry_name entry_state entry_interpreter <<<"$entry"
    make_binfmt "$dir" "$status" "$entry_name" "$entry_state" "$entry_interpreter"
  fi
  kind=$(machine_kind "$dir" "$kernel32")
  [ "$kind" = "$want_kind" ] || fail "binfmt $name: kind $kind, expected $want_kind"
  read -r plan why <<<"$(binfmt_plan "$dir" "$kernel32" "$want_qemu")"
  [ "$plan" = "$want_plan" ] || fail "binfmt $name: plan '$plan $why', expected $want_plan"
  if [ -n "$want_why" ]; then
    grep -qF -- "$want_why" <<<"$why" || fail "binfmt $name: reason '$why' lacks '$want_why'"
  fi
  if binfmt_qemu_active "$dir"; then active=emulated; else active=-; fi
  case "$kind" in emulated|routed) want_active=emulated ;; *) want_active=- ;; esac
  [ "$active" = "$want_active" ] || fail "binfmt $name: the session's test says $active, the kind $kind"
done <<'ROWS'
no entry, 32-bit kernel|enabled|-|yes|0|native|keep|
no entry, 64-bit-only kernel|enabled|-|no|0|none|register|
no entry, --emulate-32bit|enabled|-|yes|1|native|register|
binfmt_misc not mounted, 64-bit-only kernel|-|-|no|0|none|register|not mounted
enabled qemu entry, 64-bit-only kernel|enabled|qemu-i386,enabled,/usr/bin/qemu-i386|no|0|emulated|keep|
enabled qemu entry, 32-bit kernel|enabled|qemu-i386,enabled,/usr/bin/qemu-i386|yes|0|routed|keep|
enabled qemu entry of another name|enabled|qemu-i386-box,enabled,/usr/libexec/qemu-binfmt/qemu-i386-binfmt-P|no|0|emulated|keep|
older qemu's entry|enabled|qemu-i386,enabled,/usr/bin/qemu-i386-static|no|0|emulated|replace|qemu-i386-static
disabled qemu entry, 32-bit kernel|enabled|qemu-i386,disabled,/usr/bin/qemu-i386|yes|0|native|keep|
disabled qemu entry, --emulate-32bit|enabled|qemu-i386,disabled,/usr/bin/qemu-i386|yes|1|native|refuse|is disabled
disabled qemu entry, 64-bit-only kernel|enabled|qemu-i386,disabled,/usr/bin/qemu-i386|no|0|none|refuse|is disabled
disabled older qemu's entry, 64-bit-only kernel|enabled|qemu-i386,disabled,/usr/bin/qemu-i386-static|no|0|none|refuse|is disabled
another interpreter, 32-bit kernel|enabled|box86,enabled,/usr/local/bin/box86|yes|0|native|keep|
another interpreter, --emulate-32bit|enabled|box86,enabled,/usr/local/bin/box86|yes|1|native|refuse|/usr/local/bin/box86
another interpreter under our name|enabled|qemu-i386,enabled,/usr/local/bin/box86|no|0|none|refuse|/usr/local/bin/box86
status disabled, enabled qemu entry, 32-bit kernel|disabled|qemu-i386,enabled,/usr/bin/qemu-i386|yes|0|native|keep|
status disabled, enabled qemu entry, 64-bit-only kernel|disabled|qemu-i386,enabled,/usr/bin/qemu-i386|no|0|none|refuse|switched off
ROWS

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all rows passed"
