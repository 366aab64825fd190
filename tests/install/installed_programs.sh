#!/usr/bin/env bash
# Installs both programs into a temporary prefix, checks what the install
# holds and its desktop entries, makes it read-only and starts the programs
# from it offscreen as an ordinary user with a home of their own (root may
# write anywhere, so root runs them as "nobody"); then runs
# test_installed_programs against the same install as that user.
# Arguments: cmake, the build folder, the test program, the checker's fixtures.
set -euo pipefail
cmake=$1 build=$2 test_program=$3 fixtures=$4

fail() {
  echo "installed_programs: $*" >&2
  exit 1
}

work=$(mktemp -d)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
files=$prefix/share/corvana
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/corvana bin/dorvel \
  share/corvana/about.txt share/corvana/qzhome.htm share/corvana/help/index.htm share/corvana/dvhelp/index.htm \
  share/corvana/samples/sample.qz4 share/corvana/ServCoa.2qz share/corvana/samplcoa.2qz \
  share/corvana/samplcgs.2qz share/corvana/Corvana_Splash.png share/corvana/Tools.ico \
  share/corvana/marwick_loan_planner.gif \
  share/applications/corvana.desktop share/applications/dorvel.desktop \
  share/icons/hicolor/scalable/apps/corvana.svg share/icons/hicolor/scalable/apps/dorvel.svg; do
  [ -e "$prefix/$f" ] || fail "the install lacks $f"
done
[ ! -e "$prefix/bin/about.txt" ] || fail "program files were installed into bin/"
[ ! -e "$files/quenmark.1QZ" ] || fail "the install brings a password file"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is needed (package desktop-file-utils)"
desktop-file-validate "$prefix/share/applications/corvana.desktop" "$prefix/share/applications/dorvel.desktop" ||
  fail "a desktop entry is not valid"
for app in corvana dorvel; do
  grep -qx "Exec=$app.*" "$prefix/share/applications/$app.desktop" || fail "$app.desktop does not start $app"
  grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop" || fail "$app.desktop does not show $app's icon"
done

# A key shipped in the program folder: the user's password must not offer it.
cp "$fixtures/p5-1.ky4" "$files/shipped.ky4"
chmod -R a-w "$prefix"

# The user's home: a key in the checker's data folder (left open to others, as
# a teacher's copy may leave it: the checker closes it) and a student's file.
home=$work/home
mkdir -p "$home/data/dorvel" "$home/class" "$home/config" "$home/cache" "$home/runtime"
cp "$fixtures/p5-1.ky4" "$home/data/dorvel/p5-1.ky4"
cp "$fixtures/ben.qz4" "$home/class/ben.qz4"
chmod 755 "$home/data/dorvel"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  chown -R 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
user() {
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$@"
}
# The user may not be able to reach the build folder (a checkout under a
# private home): the test program runs from the work folder.
cp "$test_program" "$work/test_installed_programs"
test_program="$work/test_installed_programs"
user test ! -w "$files" || fail "the program folder can still be written by the user"

# Each program starts from the read-only install and ends by itself once
# started (CORVANA_EXIT_WHEN_SHOWN); a message left waiting keeps dorvel up.
user env CORVANA_EXIT_WHEN_SHOWN=1 timeout 120 "$prefix/bin/corvana" || fail "corvana did not start from the install"
user env CORVANA_EXIT_WHEN_SHOWN=1 timeout 120 "$prefix/bin/dorvel" || fail "dorvel did not start from the install"
# The command-line check finds the key in the user's data folder and grades the file without a message.
user env CORVANA_EXIT_WHEN_SHOWN=1 timeout 120 "$prefix/bin/dorvel" "p5-1.ky4|$home/class/ben.qz4" ||
  fail "dorvel did not check a file against the user's key from its command line"
# A key found nowhere is reported, and the message keeps the program up.
status=0
user env CORVANA_EXIT_WHEN_SHOWN=1 timeout 20 "$prefix/bin/dorvel" "none.ky4|$home/class/ben.qz4" || status=$?
[ "$status" -eq 124 ] || fail "dorvel ended ($status) without reporting a missing key"

# The checker's normal start as the user: the password set in the user's data folder, the keys offered and graded.
user env CORVANA_INSTALL_PREFIX="$prefix" CORVANA_CLASS_FOLDER="$home/class" "$test_program" ||
  fail "test_installed_programs failed"
[ "$(stat -c %a "$home/data/dorvel/quenmark.1QZ")" = 600 ] || fail "the password file is not the user's alone"
[ "$(stat -c %a "$home/data/dorvel")" = 700 ] || fail "the user's data folder is not the user's alone"
echo "installed_programs: both programs run from a read-only install; the checker keeps its password and keys in $home/data/dorvel"
