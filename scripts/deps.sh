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

KORVANDE_BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev ccache locales)

# The tests open the saved report in a word processor: LibreOffice Writer without its GUI
# converts it, poppler's pdftotext reads the PDF back.
KORVANDE_TEST_PACKAGES=(libreoffice-writer-nogui poppler-utils)

# The number tests also run under a locale with a decimal comma.
korvande_ensure_test_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || echo "note: could not generate de_DE.UTF-8"
  fi
}
