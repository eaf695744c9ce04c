#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed programs
# as a new user would: from another folder, with an empty HOME.
# Usage: installed_program_test.sh CMAKE BUILD_DIR SOURCE_DIR DESKTOP_FILES
# DESKTOP_FILES is ON when the build makes the icons and the manual pages.
set -euo pipefail
cmake=$1
build=$2
source=$3
desktop_files=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
languages="$usr/share/vidizozad/languages"

# Everything an installed desktop program needs is in its place.
for file in bin/vidizozad bin/vidizozad-script share/applications/vidizozad.desktop \
    share/doc/vidizozad/copyright share/doc/vidizozad/changelog.gz; do
    [ -s "$usr/$file" ] || fail "not installed: $file"
done
if [ "$desktop_files" = ON ]; then
    for file in share/icons/hicolor/scalable/apps/vidizozad.svg \
        share/man/man1/vidizozad.1.gz share/man/man1/vidizozad-script.1.gz; do
        [ -s "$usr/$file" ] || fail "not installed: $file"
    done
    for side in 16 24 32 48 64 128 256; do
        png="$usr/share/icons/hicolor/${side}x${side}/apps/vidizozad.png"
        [ -s "$png" ] || fail "no icon of $side pixels"
        # The width and height in the PNG header, bytes 16 to 23, big-endian.
        [ "$(od --endian=big -An -tu4 -j16 -N8 "$png" | tr -s ' ')" = " $side $side" ] || fail "$png is not $side pixels"
    done
fi
ls "$usr"/share/metainfo/*.metainfo.xml >/dev/null || fail "no AppStream metadata"
shipped=$(ls "$source"/languages/vidizozad_*.lng | wc -l)
[ "$(ls "$languages"/vidizozad_*.lng | wc -l)" -eq "$shipped" ] || fail "not every language file is installed"

mkdir "$work/home" "$work/start" "$work/tmp"
cd "$work/start"
# Runs the installed vidizozad-script with the script on standard input and
# HOME as given; standard output goes to $work/out, standard error to $work/err.
run() {
    local home=$1
    shift
    env -u XDG_CONFIG_HOME -u LC_ALL -u LC_MESSAGES -u LANG HOME="$home" TMPDIR="$work/tmp" "$usr/bin/vidizozad-script" "$@" >"$work/out" 2>"$work/err"
}
expect_line() {
    grep -qxF "$1" "$work/out" || fail "no line '$1' in:"$'\n'"$(cat "$work/out")"
}

# The first start: English, the conversion, the settings file in the per-user folder.
printf '%s\n' 'pick ComBoxKateg 5' 'unit LstBoxFraEining 522' 'unit LstBoxTilEining 520' 'type EdtVerdi 2.5' \
    'show EdtResultat' 'show ComBoxSpra' | run "$work/home"
expect_line 'control EdtResultat edit text="1.553427980593" enabled=true readonly=true'
grep -q "^control ComBoxSpra dropdownlist text=\"English\" enabled=true index=[0-9]* count=$shipped " "$work/out" ||
    fail "English is not chosen among $shipped languages: $(grep ComBoxSpra "$work/out")"
[ ! -s "$work/err" ] || fail "standard error: $(cat "$work/err")"
config="$work/home/.config/vidizozad"
[ "$(cat "$config/vidizozad.brg")" = "$(printf '2.5\r\n5\r\n522\r\n520\r\nEnglish\r\nFALSE\r')" ] ||
    fail "settings file: $(od -c "$config/vidizozad.brg")"
[ -z "$(ls -A "$work/start")" ] || fail "the starting folder got: $(ls -A "$work/start")"
[ "$(readlink "$config/vidizozad_english.lng")" = "$languages/vidizozad_english.lng" ] ||
    fail "no link to the installed English file"

# The next start goes on from the state kept.
printf 'show EdtVerdi\n' | run "$work/home"
expect_line 'control EdtVerdi edit text="2.5" enabled=true readonly=false'

# A HOME where no folder can be made: the installed languages, one line on
# standard error, and nothing left behind.
: >"$work/home-file"
printf '%s\n' 'type EdtVerdi 3' 'show ComBoxSpra' | run "$work/home-file"
grep -q '^control ComBoxSpra dropdownlist text="English" enabled=true ' "$work/out" || fail "no languages without a folder"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^vidizozad-script: Vidizozad cannot use its folder .*; the settings of this run will not be kept.$" "$work/err" ||
    fail "standard error: $(cat "$work/err")"
left=$(find "$work/start" "$work/tmp" -mindepth 1)
[ -z "$left" ] || fail "left behind: $left"

# -C takes the folder as it is: no language file there, so none is listed.
printf 'show ComBoxSpra\n' | run "$work/home" -C "$work/start"
expect_line 'control ComBoxSpra dropdownlist text="" enabled=false index=-1 count=0 sorted=false'
run "$work/home" -C "$work/missing" </dev/null && fail "a missing -C folder was accepted"
grep -q '^usage: vidizozad-script \[-C FOLDER\]$' "$work/err" || fail "no usage line: $(cat "$work/err")"
QT_QPA_PLATFORM=offscreen "$usr/bin/vidizozad" -C "$work/missing" 2>"$work/err" && fail "vidizozad took a missing -C folder"
grep -q '^usage: vidizozad \[-C FOLDER\]$' "$work/err" || fail "vidizozad: $(cat "$work/err")"
echo "installed programs: all checks passed"
