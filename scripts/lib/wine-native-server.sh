# Sourced by scripts/setup and scripts/lib/wine-session.sh: where the cache keeps what is made
# once per machine, and where the native wineserver lives on a machine that emulates 32-bit
# code (scripts/setup fetches it there).

# Decided here once: an empty variable counts as unset. CMake takes the folder from
# QUORVANE_CACHE in its environment, so the libjpeg build is looked for where setup put it.
QUORVANE_CACHE_DIR="${QUORVANE_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quorvane}"
export QUORVANE_CACHE="$QUORVANE_CACHE_DIR"

# The installed 32-bit Wine's package version.
wine_package_version() {
  dpkg-query -W -f='${Version}' wine32:i386 2>/dev/null || echo unknown
}

# The same, fit for a file name.
wine_version() {
  local version
  version=$(wine_package_version)
  echo "${version//[^A-Za-z0-9.+-]/_}"
}

# The 64-bit wineserver of the same Wine version, run natively beside emulated programs.
wine_native_server_path() {
  echo "$QUORVANE_CACHE_DIR/wineserver-amd64-$(wine_version)/wineserver"
}
