# Sourced by scripts/setup, scripts/test and scripts/lib/wine-session.sh: the one rule for which
# kind of machine this is for 32-bit programs, and what setup may do about binfmt_misc.
#
#   machine_kernel_runs_32bit             true where the kernel itself runs i386 programs,
#                                         whatever binfmt_misc would hand them to
#   binfmt_qemu_active [DIR]              true where binfmt_misc (DIR, /proc/sys/fs/binfmt_misc
#                                         by default) is enabled and an enabled entry hands
#                                         i386 programs to qemu-i386
#   machine_kind [DIR [KERNEL32]]         prints one word (KERNEL32 yes|no, probed when left out):
#       native    the kernel runs 32-bit programs itself and no qemu entry takes them
#       emulated  qemu runs them, and the kernel could not
#       routed    qemu runs them, though the kernel could (an entry sends them through qemu)
#       none      nothing runs them: 32-bit programs cannot start
#   binfmt_plan DIR KERNEL32 WANT_QEMU    prints what setup does, as "<action> <why>":
#       keep      nothing to change
#       register  register /usr/bin/qemu-i386 as the entry qemu-i386
#       replace   the entry qemu-i386 hands programs to an older qemu: put ours in its place
#       refuse    setup would need to register qemu, but leaves the machine alone (why follows)
#     WANT_QEMU is 1 for `scripts/setup --emulate-32bit`, 0 otherwise.
#
# binfmt_misc entries are tried before the kernel's own loader: while an enabled entry under an
# enabled binfmt_misc hands i386 programs to qemu, every 32-bit Wine process is emulated. Setup
# never touches a disabled entry, an entry for an interpreter other than qemu, or a binfmt_misc
# that is switched off as a whole.

QEMU_I386=/usr/bin/qemu-i386
BINFMT_DIR_DEFAULT=/proc/sys/fs/binfmt_misc

# The kernel's loader does not look at the padding bytes of the ELF identification, binfmt_misc's
# i386 entries do (their masks cover bytes 8-15). So a copy of the 32-bit loader with one padding
# byte changed starts only where the kernel itself runs i386 code.
machine_kernel_runs_32bit() {
  local loader=/lib/ld-linux.so.2 dir rc=1
  if [ -n "${machine_kernel32_known:-}" ]; then [ "$machine_kernel32_known" = yes ]; return; fi
  if [ -e "$loader" ]; then
    dir=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-probe.XXXXXX") || return 1
    if cp -L "$loader" "$dir/ld" && printf '\001' | dd of="$dir/ld" bs=1 seek=9 conv=notrunc status=none &&
       chmod +x "$dir/ld" && "$dir/ld" --version >/dev/null 2>&1; then
      rc=0
    fi
    rm -rf "$dir"
  fi
  if [ "$rc" = 0 ]; then machine_kernel32_known=yes; else machine_kernel32_known=no; fi
  return "$rc"
}

# Prints the entries of DIR, one path a line (not `register` and `status`).
binfmt_entries() {
  local entry
  for entry in "$1"/*; do
    [ -f "$entry" ] || continue
    case "${entry##*/}" in register|status) continue ;; esac
    echo "$entry"
  done
}

binfmt_enabled() {  # <file>: its first line says "enabled"
  [ -f "$1" ] && [ "$(head -n 1 "$1" 2>/dev/null)" = enabled ]
}

binfmt_interpreter() {  # <entry>
  sed -n 's/^interpreter //p' "$1" 2>/dev/null | head -n 1
}

# True when the entry's magic is that of an i386 ELF program (class 32-bit, machine 3).
binfmt_for_i386() {
  local magic
  magic=$(sed -n 's/^magic //p' "$1" 2>/dev/null | head -n 1)
  case "$magic" in 7f454c4601*) [ "${magic:36:4}" = 0300 ] ;; *) return 1 ;; esac
}

binfmt_qemu_active() {
  local dir="${1:-$BINFMT_DIR_DEFAULT}" entry
  binfmt_enabled "$dir/status" || return 1
  while read -r entry; do
    [ -n "$entry" ] || continue
    if binfmt_enabled "$entry" && binfmt_interpreter "$entry" | grep -q 'qemu-i386'; then
      return 0
    fi
  done <<<"$(binfmt_entries "$dir")"
  return 1
}

machine_kind() {
  local dir="${1:-$BINFMT_DIR_DEFAULT}" kernel32="${2:-}"
  if [ -z "$kernel32" ]; then
    if machine_kernel_runs_32bit; then kernel32=yes; else kernel32=no; fi
  fi
  if binfmt_qemu_active "$dir"; then
    if [ "$kernel32" = yes ]; then echo routed; else echo emulated; fi
  elif [ "$kernel32" = yes ]; then
    echo native
  else
    echo none
  fi
}

# Prints the name of the active entry that hands i386 programs to qemu (for messages).
binfmt_qemu_entry_name() {
  local dir="${1:-$BINFMT_DIR_DEFAULT}" entry
  while read -r entry; do
    [ -n "$entry" ] || continue
    if binfmt_enabled "$entry" && binfmt_interpreter "$entry" | grep -q 'qemu-i386'; then
      echo "${entry##*/}"; return 0
    fi
  done <<<"$(binfmt_entries "$dir")"
}

binfmt_plan() {
  local dir="$1" kernel32="$2" want_qemu="$3" kind ours entry interpreter
  kind=$(machine_kind "$dir" "$kernel32")
  ours="$dir/qemu-i386"
  case "$kind" in
    emulated|routed)
      interpreter=$(binfmt_interpreter "$ours")
      if binfmt_enabled "$ours" && [ -n "$interpreter" ] && [ "$interpreter" != "$QEMU_I386" ] &&
         grep -q 'qemu-i386' <<<"$interpreter"; then
        echo "replace the entry qemu-i386 runs an older emulator ($interpreter)"
      else
        echo "keep qemu-user runs 32-bit programs already"
      fi
      return 0 ;;
    native)
      if [ "$want_qemu" != 1 ]; then echo "keep the kernel runs 32-bit programs itself"; return 0; fi ;;
  esac
  # 32-bit programs need qemu here (or --emulate-32bit asked for it).
  if [ ! -f "$dir/status" ]; then
    echo "register binfmt_misc is not mounted yet"; return 0
  fi
  if ! binfmt_enabled "$dir/status"; then
    echo "refuse binfmt_misc is switched off as a whole ($dir/status says disabled); setup leaves it so"
    return 0
  fi
  if [ -e "$ours" ] && ! binfmt_enabled "$ours"; then
    echo "refuse the binfmt_misc entry qemu-i386 is disabled; setup leaves it so (echo 1 > $ours enables it)"
    return 0
  fi
  if [ -e "$ours" ]; then
    echo "refuse the binfmt_misc entry qemu-i386 hands programs to $(binfmt_interpreter "$ours"); setup leaves it so"
    return 0
  fi
  while read -r entry; do
    [ -n "$entry" ] || continue
    if binfmt_enabled "$entry" && binfmt_for_i386 "$entry" &&
       ! binfmt_interpreter "$entry" | grep -q 'qemu-i386'; then
      echo "refuse the binfmt_misc entry ${entry##*/} hands 32-bit programs to $(binfmt_interpreter "$entry"); setup leaves it so"
      return 0
    fi
  done <<<"$(binfmt_entries "$dir")"
  echo "register no entry hands 32-bit programs to qemu yet"
}
