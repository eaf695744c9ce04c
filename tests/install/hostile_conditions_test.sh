#!/usr/bin/env bash
# Runs installed programs as a hostile or unlucky user would: a moved
# installation, folders others could change, root with another user's HOME,
# no HOME and no TMPDIR, a read-only HOME, a full disk and ends by signals.
# Cases that need a second user run as root only (with a user id that no one
# has, through setpriv); elsewhere they are skipped with a message.
# Usage: hostile_conditions_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
other=2000000001 # a user id that no one has
root=false
[ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && root=true

"$cmake" --install "$build" --prefix "$work/local" >/dev/null # a hand install
"$cmake" --install "$build" --prefix "$work/usr" >/dev/null   # the package that replaces it
mkdir "$work/tmp" "$work/start"
cd "$work/start"

# Runs PROGRAM with HOME (unset for "-") and the script on standard input;
# standard output goes to $work/out, standard error to $work/err. TMPDIR is
# $work/tmp unless tmpdir is set.
run() {
    local home=$1 program=$2
    shift 2
    local env=(env -u XDG_CONFIG_HOME)
    if [ "$home" = - ]; then env+=(-u HOME); else env+=(HOME="$home"); fi
    "${env[@]}" TMPDIR="${tmpdir:-$work/tmp}" "$program" "$@" >"$work/out" 2>"$work/err"
}
script=$work/usr/bin/vidizozad-script
english() { grep -q '^control ComBoxSpra dropdownlist text="English" enabled=true ' "$work/out" || fail "$1: no English: $(cat "$work/out" "$work/err")"; }
err_is() { [ "$(cat "$work/err")" = "$1" ] || fail "standard error: $(cat "$work/err")"$'\n'"wanted: $1"; }
not_kept() { err_is "vidizozad-script: Vidizozad cannot use its folder $1 ($2); the settings of this run will not be kept."; }
tmp_empty() { [ -z "$(ls -A "$work/tmp")" ] || fail "$1: left in the temporary folder: $(ls -A "$work/tmp")"; }

# 1. A moved installation: the links follow it, the user's own file stays.
home=$work/h1
config=$home/.config/vidizozad
mkdir "$home"
printf 'show ComBoxSpra\n' | run "$home" "$work/local/bin/vidizozad-script"
[ "$(readlink "$config/vidizozad_english.lng")" = "$work/local/share/vidizozad/languages/vidizozad_english.lng" ] ||
    fail "first start: $(ls -l "$config")"
rm "$config/vidizozad_nynorsk.lng"
printf 'mine\r\n' >"$config/vidizozad_nynorsk.lng"
rm -rf "$work/local"
printf 'show ComBoxSpra\n' | run "$home" "$script"
english "moved installation"
err_is ""
[ "$(readlink "$config/vidizozad_english.lng")" = "$work/usr/share/vidizozad/languages/vidizozad_english.lng" ] ||
    fail "moved installation: $(ls -l "$config")"
[ "$(cat "$config/vidizozad_nynorsk.lng")" = $'mine\r' ] || fail "the user's own file was replaced"
# No language at all: said once, naming the folder.
printf 'show ComBoxSpra\n' | run "$home" "$script" -C "$work/start"
err_is "vidizozad-script: Vidizozad found no language file that it can read in $work/start, so it has no categories and no units."

# 2. A folder that others could change is not used, nor what a link there leads to.
home=$work/h2
config=$home/.config/vidizozad
mkdir -p "$config" "$work/shared"
for mode in 770 703; do
    chmod "$mode" "$config"
    printf 'type EdtVerdi 7\nshow ComBoxSpra\n' | run "$home" "$script"
    english "folder of mode $mode"
    not_kept "$config" "others can write to it"
    [ -z "$(ls -A "$config")" ] || fail "folder of mode $mode was used: $(ls -A "$config")"
done
rmdir "$config"
chmod 777 "$work/shared"
ln -s "$work/shared" "$config"
printf 'show ComBoxSpra\n' | run "$home" "$script"
not_kept "$config" "others can write to it"
[ -z "$(ls -A "$work/shared")" ] || fail "the folder a link leads to was used"
if $root; then
    chmod 700 "$work/shared"
    chown "$other" "$work/shared"
    printf 'show ComBoxSpra\n' | run "$home" "$script"
    not_kept "$config" "it belongs to another user"

    # 3. Root with another user's HOME makes nothing in it.
    home=$work/h3
    mkdir "$home"
    chown "$other:$other" "$home"
    printf 'type EdtVerdi 7\nshow ComBoxSpra\n' | run "$home" "$script"
    english "another user's home"
    not_kept "$home/.config/vidizozad" "it would be made in $home of another user"
    [ -z "$(ls -A "$home")" ] || fail "made in another user's home: $(ls -lA "$home")"
else
    echo "SKIP: another user's folder and home (needs root and setpriv)"
fi
tmp_empty "folders others could change"

# 4. No HOME and no TMPDIR folder: the installation is read, nothing is written.
printf 'type EdtVerdi 7\nshow ComBoxSpra\n' | tmpdir=$work/missing run - "$script"
languages=$work/usr/share/vidizozad/languages
english "no folder"
err_is "vidizozad-script: Vidizozad has no folder of its own (HOME is not set); nor can it make a private folder in $work/missing (No such file or directory), so it runs without writing any file."
[ -z "$(find "$languages" ! -name 'vidizozad_*.lng' -mindepth 1)" ] || fail "written into the installation: $(ls -A "$languages")"

# 5. A read-only HOME: the run starts from a copy of the saved settings and
# leaves them as they were.
home=$work/h5
config=$home/.config/vidizozad
mkdir -p "$config"
saved=$'2.5\r\n5\r\n522\r\n520\r\nEnglish\r\nFALSE\r'
printf '%s\n' "$saved" >"$config/vidizozad.brg"
chmod 500 "$config"
as=()
if $root; then
    chown -R "$other:$other" "$home"
    chown "$other" "$work/tmp"
    as=(setpriv --reuid="$other" --regid="$other" --clear-groups)
fi
printf 'show EdtVerdi\ntype EdtVerdi 3\n' | "${as[@]}" env -u XDG_CONFIG_HOME HOME="$home" TMPDIR="$work/tmp" "$script" >"$work/out" 2>"$work/err"
grep -qx 'control EdtVerdi edit text="2.5" .*' "$work/out" || fail "read-only home: $(cat "$work/out")"
not_kept "$config" "Permission denied"
[ "$(cat "$config/vidizozad.brg")" = "$saved" ] || fail "the saved settings changed"
$root && chown 0 "$work/tmp"
tmp_empty "read-only home"

# 7. A full disk (a file size limit): said once, and once more when saving works again.
home=$work/h1
long=$(printf '1%.0s' $(seq 1500))
printf 'type EdtVerdi %s\ntype EdtVerdi 4%s\ntype EdtVerdi 3\ntype EdtVerdi 2\n' "$long" "$long" |
    (ulimit -f 1 && run "$home" "$script")
[ "$(wc -l <"$work/err")" -eq 2 ] &&
    grep -qx "vidizozad-script: Vidizozad cannot save its settings in $home/.config/vidizozad (File too large); it tries again at each change." "$work/err" &&
    [ "$(tail -1 "$work/err")" = "vidizozad-script: Vidizozad can save its settings again." ] ||
    fail "full disk: $(cat "$work/err")"
[ "$(head -1 "$home/.config/vidizozad/vidizozad.brg")" = $'2\r' ] || fail "not saved after the disk had room"
[ -z "$(find "$home/.config/vidizozad" -name '*.tmp')" ] || fail "full disk: a temporary file was left"

# 7b. Output that cannot be written is an error, with standard output closed
# or on a full device.
for out in '>&-' '>/dev/full'; do
    status=0
    eval "env -u XDG_CONFIG_HOME HOME=\"\$home\" \"\$script\" --convert 1 km m $out 2>\"\$work/err\"" || status=$?
    [ "$status" -eq 1 ] && grep -q '^vidizozad-script: cannot write to standard output' "$work/err" ||
        fail "output $out: status $status, $(cat "$work/err")"
done

# 8. The private folder goes when the program is ended by a signal, and a
# start removes those that ended processes left.
: >"$work/nohome"
# The folders as the program marks them (process id, start time, boot id),
# and a user's own folder of the same look.
boot=$(cat /proc/sys/kernel/random/boot_id)
mkdir "$work/tmp/vidizozad-4194304-abcdef" "$work/tmp/vidizozad-1-abcdef" "$work/tmp/vidizozad-2024-backup"
printf '4194304 7 %s\n' "$boot" >"$work/tmp/vidizozad-4194304-abcdef/.vidizozad-private"
printf '1 %s %s\n' "$(sed 's/.*) //' /proc/1/stat | cut -d' ' -f20)" "$boot" >"$work/tmp/vidizozad-1-abcdef/.vidizozad-private"
echo mine >"$work/tmp/vidizozad-2024-backup/notes.txt"
# Starts PROGRAM with an unusable HOME and waits for its private folder; pid is its process.
start() {
    rm -f "$work/fifo"
    mkfifo "$work/fifo"
    env -u XDG_CONFIG_HOME HOME="$work/nohome" TMPDIR="$work/tmp" "$@" <"$work/fifo" >/dev/null 2>&1 &
    pid=$!
    exec 7>"$work/fifo"
    for _ in $(seq 100); do
        [ -n "$(private_folder)" ] && return
        sleep 0.1
    done
    fail "$*: no private folder"
}
private_folder() { find "$work/tmp" -maxdepth 1 -name "vidizozad-$pid-*"; }
# Waits for the end of the program started; status is its exit status.
finish() {
    status=0
    wait "$pid" || status=$?
    exec 7>&-
    [ -z "$(private_folder)" ] || fail "$1: the private folder stayed"
}
end_by() {
    local signal=$1
    shift
    start "$@"
    kill "-$signal" "$pid"
    finish "$* after SIG$signal"
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$*: exit status $status after SIG$signal"
}
end_by TERM "$script"
end_by HUP "$script"
# A script whose output nobody reads, blocked in a write, ends as well.
rm -f "$work/fifo" "$work/unread"
mkfifo "$work/fifo" "$work/unread"
sleep 60 <"$work/unread" &
reader=$!
env -u XDG_CONFIG_HOME HOME="$work/nohome" TMPDIR="$work/tmp" "$script" <"$work/fifo" >"$work/unread" 2>/dev/null &
pid=$!
exec 7>"$work/fifo"
printf 'show\n%.0s' $(seq 400) >&7
sleep 1
kill -TERM "$pid"
finish "a script blocked on its output after SIGTERM"
[ "$status" -eq 143 ] || fail "a script blocked on its output: exit status $status after SIGTERM"
kill "$reader" 2>/dev/null || true
[ ! -e "$work/tmp/vidizozad-4194304-abcdef" ] || fail "an ended process's private folder stayed"
[ -d "$work/tmp/vidizozad-1-abcdef" ] || fail "a running process's private folder was removed"
[ -f "$work/tmp/vidizozad-2024-backup/notes.txt" ] || fail "a user's own folder was removed"
rm -r "$work/tmp/vidizozad-1-abcdef" "$work/tmp/vidizozad-2024-backup"
end_by TERM env QT_QPA_PLATFORM=offscreen "$work/usr/bin/vidizozad"
end_by HUP env QT_QPA_PLATFORM=offscreen "$work/usr/bin/vidizozad"
# A lost X connection ends the windowed program by exit().
if command -v Xvfb >/dev/null; then
    display=:$((100 + $$ % 800))
    Xvfb "$display" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    start env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/usr/bin/vidizozad"
    sleep 0.5
    kill -TERM "$xvfb"
    wait "$xvfb" || true
    finish "vidizozad after the X server ended"
else
    echo "SKIP: a lost X connection (no Xvfb)"
fi
echo "hostile conditions: all checks passed"
