#!/usr/bin/env bash
# Runs the window on a private display and a private session bus with the
# desktop's accessibility bus, and reads it with client.py, in English with
# two language files and in Nynorsk with one, under a window manager.
# Exit status 77 (a skip) when
# the display or the bus cannot start.
# Usage: run.sh VIDIZOZAD VIDIZOZAD_SCRIPT LANGUAGES_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

if [ "${1:-}" != --inside ]; then
    for tool in dbus-run-session Xvfb openbox xdotool /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    /usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    dbus-run-session -- "$0" --inside "$@" 2>&1
    status=$?
    rm -rf "$XDG_RUNTIME_DIR"
    exit $status
fi
shift
program=$1 script=$2 languages=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    skip "the accessibility bus cannot start"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || skip "Xvfb cannot start"
export DISPLAY=:$(head -n1 "$work/display")
# A window manager makes the window active, so that it takes the focus and
# the keys that xdotool presses.
openbox >/dev/null 2>&1 &
for _ in $(seq 100); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.05; done
xdotool get_num_desktops >/dev/null 2>&1 || skip "openbox cannot start"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# Reads the window started in FOLDER: run_case FOLDER [--edit]
run_case() {
    mkdir -p "$1.start" && cp -r "$1/." "$1.start/"
    "$program" -C "$1" &
    local pid=$!
    /usr/bin/python3 "$here/client.py" "$script" "$1.start" "$pid" "${@:2}"
    local status=$?
    kill "$pid"
    wait "$pid" 2>/dev/null
    return $status
}

mkdir "$work/english" "$work/nynorsk"
cp "$languages/vidizozad_english.lng" "$languages/vidizozad_nynorsk.lng" "$work/english/"
cp "$languages/vidizozad_nynorsk.lng" "$work/nynorsk/"
run_case "$work/english" --edit && run_case "$work/nynorsk"
