#!/usr/bin/env bash
# Which Debian packages scripts/deps.sh installs, with the package tools stubbed: the test's PATH
# holds only the stubs of dpkg-query and apt-get and the grep the script uses, so the system's
# apt-get cannot be reached; the stub of apt-get only writes down how it was called.
#   install_missing_test.sh SCRIPTS_FOLDER
set -uo pipefail
scripts="$1"
bash="$BASH"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT

# dpkg-query -W -f=... NAME: the state written for NAME in $stubs/states ("NAME STATE" lines);
# a name not there is unknown to dpkg, as dpkg-query says with status 1.
cat >"$stubs/dpkg-query" <<EOF
#!$bash
name="\${!#}"
while read -r pkg state; do
  if [ "\$pkg" = "\$name" ]; then
    printf '%s\n' "\$state"
    exit 0
  fi
done <"$stubs/states"
echo "dpkg-query: no packages found matching \$name" >&2
exit 1
EOF
cat >"$stubs/apt-get" <<EOF
#!$bash
echo "apt-get \$*" >>"$stubs/calls"
EOF
chmod +x "$stubs/dpkg-query" "$stubs/apt-get"
ln -s "$(command -v grep)" "$stubs/grep"

failures=0
# check NAME STATES EXPECTED-CALLS: with the packages in STATES ("pkg state" per line), installs the
# test packages as scripts/test does; apt-get must have been called exactly as EXPECTED-CALLS says.
check() {
  local name="$1" expected="$3"
  printf '%s\n' "$2" >"$stubs/states"
  : >"$stubs/calls"
  local output
  output="$(PATH="$stubs" "$bash" -c 'set -euo pipefail
    [ "$(type -P apt-get)" = "$1/apt-get" ] || { echo "apt-get is not the stub"; exit 1; }
    source "$2/deps.sh"
    korvande_install_missing --no-install-recommends "${KORVANDE_TEST_PACKAGES[@]}"' \
    _ "$stubs" "$scripts" 2>&1)"
  local status=$?
  local calls
  calls="$(<"$stubs/calls")"
  if [ $status -ne 0 ] || [ "$calls" != "$expected" ]; then
    echo "FAILED: $name (status $status)"
    echo "  apt-get was called:"
    printf '%s\n' "$calls" | sed 's/^/    /'
    echo "  expected:"
    printf '%s\n' "$expected" | sed 's/^/    /'
    echo "  output: $output"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

others="poppler-utils installed
openbox installed
ghostscript installed
xclip installed
xdotool installed"
install="apt-get update -qq
apt-get install -y -qq --no-remove --no-install-recommends"

check "Writer installed: nothing installed or removed" "libreoffice-writer installed
$others" ""
check "Writer without its GUI installed: nothing installed" "libreoffice-writer-nogui installed
$others" ""
check "neither Writer: the one without a GUI installed" "libreoffice-writer config-files
$others" "$install libreoffice-writer-nogui"
check "a plain package missing, Writer installed: that package alone installed" \
  "libreoffice-writer installed
$(printf '%s\n' "$others" | grep -v -e poppler-utils -e xdotool)
xdotool half-configured" "$install poppler-utils xdotool"

[ $failures -eq 0 ]
