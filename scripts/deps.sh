# Sourced by the scripts: installs the Debian packages the build needs, only
# those that are missing. A first argument --no-install-recommends is passed on to apt-get.
korvande_install_missing() {
  local options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=("$1")
    shift
  fi
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${options[@]}" "${missing[@]}"
  fi
}

KORVANDE_BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev ccache locales
  # Fonts resolved by name and measured from their files; Liberation has the metrics of Arial,
  # Courier New and Times New Roman, so the report lines up as a word processor shows it.
  libfreetype-dev libfontconfig-dev fonts-liberation2
  # The on-screen backend, and the virtual X server its tests (and a run without a display) use.
  libfltk1.3-dev libpng-dev libxtst-dev fonts-dejavu-core xvfb)

# The tests open the saved report in a word processor: LibreOffice Writer without its GUI
# converts it, poppler's pdftotext reads the PDF back.
KORVANDE_TEST_PACKAGES=(libreoffice-writer-nogui poppler-utils)

# The number tests also run under a locale with a decimal comma.
korvande_ensure_test_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || echo "note: could not generate de_DE.UTF-8"
  fi
}

# Makes sure an X display answers: the session's own, else a virtual one started here (its
# process id in KORVANDE_XVFB_PID), which DISPLAY then names.
korvande_ensure_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo_ok "$DISPLAY"; then
    return 0
  fi
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  KORVANDE_XVFB_PID=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  echo "No display: started a virtual X server (Xvfb) on $DISPLAY; the program's windows are not visible."
}

# True when the X display answers (a connection can be opened).
xdpyinfo_ok() {
  local socket="/tmp/.X11-unix/X${1#:}"
  socket="${socket%%.*}"
  [ -S "$socket" ] || [[ "$1" != :* ]]
}
