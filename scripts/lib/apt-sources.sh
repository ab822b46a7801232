# Sourced by scripts/setup: entries that repeat the machine's own configured mirrors, so no
# mirror is named here. Both formats of a Debian 12 install are read: one-line entries
# (APT_DIR/sources.list, APT_DIR/sources.list.d/*.list) and deb822 stanzas
# (APT_DIR/sources.list.d/*.sources); either, both or neither may be there.
#
#   apt_write_src_entries APT_DIR                every binary entry repeated as deb-src, into
#                                                sources.list.d/quorvane-src.{sources,list}
#   apt_write_backports_entries APT_DIR CODENAME the CODENAME-backports suite of the first
#                                                mirror of CODENAME (not its security mirror),
#                                                into sources.list.d/quorvane-backports.*
# Each writes through `$SUDO tee` and returns 1 with a message on stderr when it found no entry
# to repeat. Files of our own (quorvane-*) are never read back.

# Prints the one-line entries, every file's lines in turn.
apt_oneline_text() {
  local dir="$1" f
  for f in "$dir/sources.list" "$dir"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    case "${f##*/}" in quorvane-*) continue ;; esac
    cat "$f"; echo
  done
}

# Prints the deb822 stanzas that are not switched off ("Enabled: no"), a blank line after each.
apt_deb822_stanzas() {
  local dir="$1" f
  for f in "$dir"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    case "${f##*/}" in quorvane-*) continue ;; esac
    cat "$f"; echo; echo
  done | awk '
    function take() {
      if (block != "" && block !~ /\n[ \t]*Enabled:[ \t]*[Nn][Oo]/) printf "%s\n\n", substr(block, 2)
      block = ""
    }
    /^[ \t]*$/ { take(); next }
    /^#/ { next }
    { block = block "\n" $0 }
    END { take() }'
}

apt_write() {  # <file> < content
  ${SUDO:-} tee "$1" >/dev/null
}

apt_write_src_entries() {
  local dir="$1" deb822 oneline wrote=0
  # Stanzas whose Types include "deb", as deb-src stanzas.
  deb822=$(apt_deb822_stanzas "$dir" | awk '
    BEGIN { RS = ""; ORS = "\n\n" }
    $0 ~ /(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)/ {
      n = split($0, lines, "\n"); out = ""
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
        out = out lines[i] "\n"
      }
      printf "%s\n", out
    }')
  oneline=$(apt_oneline_text "$dir" | sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p')
  if [ -n "$deb822" ]; then
    printf '%s\n' "$deb822" | apt_write "$dir/sources.list.d/quorvane-src.sources" && wrote=1
  fi
  if [ -n "$oneline" ]; then
    printf '%s\n' "$oneline" | apt_write "$dir/sources.list.d/quorvane-src.list" && wrote=1
  fi
  if [ "$wrote" = 0 ]; then
    echo "setup: found no \"deb\" entry in $dir/sources.list, $dir/sources.list.d/*.list or $dir/sources.list.d/*.sources to repeat as deb-src (libjpeg-turbo's source comes from there)" >&2
    return 1
  fi
}

apt_write_backports_entries() {
  local dir="$1" codename="$2" deb822 oneline
  deb822=$(apt_deb822_stanzas "$dir" | awk -v rs="$codename" '
    BEGIN { RS = ""; found = 0 }
    !found && ("\n" $0) ~ ("\nSuites:[^\n]*[ \t]" rs "([ \t\n]|$)") && ("\n" $0) ~ /\nTypes:[^\n]*[ \t]deb([ \t]|\n|$)/ {
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^Suites:/) lines[i] = "Suites: " rs "-backports"
        else if (lines[i] ~ /^Types:/) lines[i] = "Types: deb"
        print lines[i]
      }
      found = 1
    }')
  oneline=$(apt_oneline_text "$dir" | awk -v rs="$codename" '
    $1 == "deb" && $0 ~ "[ \t]" rs "[ \t]" && $0 !~ /security/ {
      sub("[ \t]" rs "[ \t]", " " rs "-backports "); print; exit
    }')
  if [ -n "$deb822" ]; then
    printf '%s\n' "$deb822" | apt_write "$dir/sources.list.d/quorvane-backports.sources"
  elif [ -n "$oneline" ]; then
    printf '%s\n' "$oneline" | apt_write "$dir/sources.list.d/quorvane-backports.list"
  else
    echo "setup: found no \"deb\" entry for $codename in $dir/sources.list, $dir/sources.list.d/*.list or $dir/sources.list.d/*.sources, so no mirror to take $codename-backports (qemu-user 9.1 or later) from" >&2
    return 1
  fi
}

# True when some entry already names the CODENAME-backports suite.
apt_has_backports() {
  grep -rqs -- "$2-backports" "$1/sources.list" "$1/sources.list.d/"
}
