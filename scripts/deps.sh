# True when the Debian package is installed. dpkg also knows packages that are not: one removed
# with its configuration files left ("deinstall ok config-files"), or one half installed or half
# configured; dpkg -s answers yes for those too, so the state is asked for instead. A package of
# several architectures is installed when one of them is.
korvande_package_installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# True when one of the packages of a choice "a|b|..." is installed.
korvande_choice_installed() {
  local pkg
  local -a choices
  IFS='|' read -r -a choices <<<"$1"
  for pkg in "${choices[@]}"; do
    korvande_package_installed "$pkg" && return 0
  done
  return 1
}

# Sourced by the scripts: installs the Debian packages the build needs, only
# those that are missing. A first argument --no-install-recommends is passed on to apt-get.
# An argument "a|b" names packages that serve alike: whichever is installed is taken, and only when
# none is, the first is installed. apt-get is told never to remove a package: one that conflicts
# with an installed package is not installed, and the installation fails saying so.
korvande_install_missing() {
  local options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=("$1")
    shift
  fi
  local missing=()
  local choice
  for choice in "$@"; do
    korvande_choice_installed "$choice" || missing+=("${choice%%|*}")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-remove "${options[@]}" "${missing[@]}"
  fi
}

KORVANDE_BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev ccache locales
  # Fonts resolved by name and measured from their files; Liberation has the metrics of Arial,
  # Courier New and Times New Roman, so the report lines up as a word processor shows it.
  libfreetype-dev libfontconfig-dev fonts-liberation2
  # Where edited text may break its lines: the Unicode line-breaking rules of ICU.
  libicu-dev
  # The on-screen backend, and the virtual X server its tests (and a run without a display) use.
  libfltk1.3-dev libpng-dev libxtst-dev fonts-dejavu-core xvfb
  # xdpyinfo, to ask whether a display answers.
  x11-utils
  # The printed page is drawn with cairo from the same FreeType faces the layout measures.
  libcairo2-dev pkg-config)

# The tests open the saved report in a word processor: LibreOffice Writer converts it, poppler's
# pdftotext reads the PDF back. Writer with or without its GUI gives the soffice the tests run; the
# two conflict, so a desktop's Writer is kept and the one without a GUI installed only where neither is. The on-screen tests run once more under
# a window manager, as on a desktop. Printed PostScript is read back through ghostscript; the
# clipboard tests read and fill the desktop's clipboard with xclip; xdotool types as a user does.
KORVANDE_TEST_PACKAGES=('libreoffice-writer-nogui|libreoffice-writer' poppler-utils openbox ghostscript xclip xdotool)

# The number tests also run under a locale with a decimal comma.
korvande_ensure_test_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || echo "note: could not generate de_DE.UTF-8"
  fi
}

# True when the X display answers: a connection to it opens (any form of name, host:N.S too).
xdpyinfo_ok() {
  [ -n "${1:-}" ] && DISPLAY="$1" xdpyinfo >/dev/null 2>&1
}

# Makes sure an X display answers: the session's own, else a virtual one started here with a
# window manager on it; DISPLAY then names it. The virtual server (its process id in
# KORVANDE_XVFB_PID) and its window manager end with the calling script: on its exit, an
# interrupt, a hang-up or a termination.
korvande_ensure_display() {
  korvande_install_missing x11-utils
  if [ -n "${DISPLAY:-}" ] && xdpyinfo_ok "$DISPLAY"; then
    return 0
  fi
  if [ -n "${DISPLAY:-}" ]; then
    echo "The display $DISPLAY does not answer."
  fi
  korvande_install_missing xvfb openbox
  KORVANDE_XVFB_DIR="$(mktemp -d)"
  trap korvande_stop_display EXIT
  trap 'korvande_stop_display; exit 129' HUP
  trap 'korvande_stop_display; exit 130' INT
  trap 'korvande_stop_display; exit 143' TERM
  local fifo="$KORVANDE_XVFB_DIR/display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$KORVANDE_XVFB_DIR/xvfb.log" 2>&1 &
  KORVANDE_XVFB_PID=$!
  local number=""
  read -r -t 30 number <"$fifo" || true
  if [ -z "$number" ]; then
    echo "The virtual X server (Xvfb) did not start:" >&2
    cat "$KORVANDE_XVFB_DIR/xvfb.log" >&2 || true
    exit 1
  fi
  export DISPLAY=":$number"
  local tries=0
  until xdpyinfo_ok "$DISPLAY"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ] || ! kill -0 "$KORVANDE_XVFB_PID" 2>/dev/null; then
      echo "The virtual X server (Xvfb) on $DISPLAY does not accept connections." >&2
      exit 1
    fi
    sleep 0.1
  done
  openbox >"$KORVANDE_XVFB_DIR/openbox.log" 2>&1 &
  KORVANDE_WM_PID=$!
  echo "No display: started a virtual X server (Xvfb) on $DISPLAY with the openbox window manager;" \
    "the program's windows are not visible."
}

# Stops the virtual X server and its window manager, when korvande_ensure_display started them.
korvande_stop_display() {
  local pid
  for pid in "${KORVANDE_WM_PID:-}" "${KORVANDE_XVFB_PID:-}"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  KORVANDE_WM_PID=""
  KORVANDE_XVFB_PID=""
  if [ -n "${KORVANDE_XVFB_DIR:-}" ]; then
    rm -rf "$KORVANDE_XVFB_DIR"
    KORVANDE_XVFB_DIR=""
  fi
}

# The files the program reads at start from its data folder (looked up without regard to letter case).
KORVANDE_START_FILES=(CONFIG.TXT default.siz zavologo.bmp)

# Makes the user's working folder (second argument) from the repository's data folder (first
# argument) and names it in KORVANDE_USER_FOLDER: made on the first run with every file of data/,
# the sample sizing among them; on later runs only a start file that is missing is copied again, so
# that the folder stays the program's data folder; nothing there is ever replaced.
korvande_prepare_user_folder() {
  local data="$1" folder="$2" name made
  if [ ! -d "$folder" ]; then
    # Filled beside and renamed into place: a run cut short, or a copy that fails (a full disk, a
    # file size limit), leaves no half-made folder.
    mkdir -p "$(dirname "$folder")"
    made="$(mktemp -d "$folder.XXXXXX")"
    if ! { cp "$data"/* "$made"/ && chmod "$(printf "%03o" $((0777 & ~0$(umask))))" "$made" \
      && mv -T "$made" "$folder"; }; then
      rm -rf "$made"
      echo "Could not make the folder $folder from $data." >&2
      return 1
    fi
    echo "Made the folder $folder from $data: the program's start files and a sample sizing."
  fi
  for name in "${KORVANDE_START_FILES[@]}"; do
    if [ -z "$(find "$folder" -maxdepth 1 -iname "$name" -print -quit)" ]; then
      # A start file copied in part would be read as a broken one.
      if ! cp "$data/$name" "$folder/$name"; then
        rm -f "$folder/$name"
        echo "Could not copy $name into $folder." >&2
        return 1
      fi
      echo "Copied the missing $name into $folder."
    fi
  done
  KORVANDE_USER_FOLDER="$folder"
  echo "The program works in $folder: its files are read there, and sizings, prints and reports are saved there."
}
