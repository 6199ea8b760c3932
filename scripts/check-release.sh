#!/usr/bin/env bash
# Proves the two commands on a fresh machine of one Debian release, as a newcomer meets it:
#   1. makes a clean root of that release with mmdebstrap (the apt variant: Debian's essential
#      packages and apt, nothing else), from the Debian mirror this machine's apt uses;
#   2. puts a clean clone of one commit of this repository in it (the current one, or the one
#      named), with no build folder;
#   3. runs `bash scripts/test.sh` there as root, which installs the test profile with apt-get,
#      builds everything and runs every test; then, with what that built, the Debian package of
#      that release (`cpack -G DEB`), checked by that release's lintian;
#   4. with --play, plays the random play there on every desktop, a new printed seed, 30 s each;
#   5. copies the package and the logs out into build/check-release/RELEASE/.
# With --newer-qt, for a release whose Qt is newer than the last one the game was checked against
# (Debian testing), a short look in place of 3 to 5, logs in build/check-release/RELEASE-newer-qt/:
#   `bash scripts/play.sh` there, with this machine's Xvfb as its display: it installs the play
#   profile, builds the game, must say in one line that Qt is newer and build no workaround, and
#   must open the options window; then the test profile and the few e2e tests that play the game
#   on Xvfb and on sway (the options window, both modes with their boxes, the keys, no OpenGL
#   driver mapped).
# With --windows, `bash scripts/windows.sh` there in place of 3 to 5: the Windows game built with
# that release's Qt (built from its source: 6.8 on Debian 13), its tests and the Wine row of the
# desktop table under Wine, its installer's check; the game and the logs in
# build/check-release/RELEASE-windows/.
# Runs as root; prints the package counts, the test summary and its time; a failure ends it with
# the log's end. Commits only: uncommitted changes are not in the clone.
# Usage: bash scripts/check-release.sh [--play | --newer-qt | --windows] RELEASE [COMMIT]
#        (RELEASE: bookworm, trixie or forky)
set -euo pipefail

fail() {
    echo "check-release: $*" >&2
    exit 1
}
elapsed() { awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%5.1f", now - from }'; }
. "$(dirname "$0")/clean-debian-root.sh"

# ---- Inside a mount and PID namespace of its own: mounts and processes end with it.
if [ "${1:-}" = --inside ]; then
    release=$2 work=$3 out=$4 started=$5 play=$6
    root=$work/root
    number=$(debian_release_number "$release")
    say() { printf '[%s s] %s\n' "$(elapsed "$started")" "$*"; }
    # run NAME LOG MINUTES COMMAND: a step in the clone, in a fresh machine's root shell; a step
    # that fails or hangs ends the check with its log's end.
    run() {
        local name=$1 log=$2 minutes=$3 status=0
        shift 3
        timeout --kill-after=20 $((minutes * 60)) chroot "$root" env -i \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            bash -c "cd /root/pondrigo && $*" >"$log" 2>&1 || status=$?
        if [ "$status" -ne 0 ]; then
            echo "---- the end of $log:" >&2
            tail -n 60 "$log" >&2
            [ "$status" -eq 124 ] && fail "$name did not end within $minutes minutes"
            fail "$name failed on Debian $number"
        fi
    }

    mount_root_runtime "$root"
    if [ "$play" = newer-qt ]; then
        title="Tarquel's Pondrigo - Options"
        # until SECONDS WHAT PID COMMAND...: waits for the command to succeed while PID runs.
        until_() {
            local deadline=$(($(date +%s) + $1)) what=$2 pid=$3
            shift 3
            until "$@"; do
                kill -0 "$pid" 2>/dev/null || { echo "$what: process $pid ended" >&2; return 1; }
                [ "$(date +%s)" -lt "$deadline" ] || { echo "$what: not within the time" >&2; return 1; }
                sleep 0.5
            done
        }
        say "clean Debian $number root: $(in_clean_root "$root" dpkg-query -W | wc -l) packages; bash scripts/play.sh in /root/pondrigo, on Xvfb"
        # The player's display: this machine's Xvfb, its socket in the root, as check-package.sh does.
        mkdir -p "$work/x" "$root/tmp/.X11-unix"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/x/display" 2>"$out/xvfb.log" &
        xvfb=$!
        until_ 20 "Xvfb's display number" "$xvfb" test -s "$work/x/display" || fail "Xvfb did not start"
        display=:$(head -n 1 "$work/x/display")
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        # play.sh ends by becoming the game: the id of what is started here is the game's.
        chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DISPLAY="$display" \
            bash -c 'export XDG_RUNTIME_DIR=$(mktemp -d) && cd /root/pondrigo && exec bash scripts/play.sh' >"$out/play.sh.log" 2>&1 &
        game=$!
        options_window() { DISPLAY=$display xwininfo -root -tree | grep -F "\"$title\":" | grep -qE " 312x213\+"; }
        if ! until_ 1500 "the options window on Xvfb" "$game" options_window; then
            echo "---- the end of $out/play.sh.log:" >&2
            tail -n 60 "$out/play.sh.log" >&2
            fail "bash scripts/play.sh did not open the game on Debian $number"
        fi
        stop_process "$game"
        stop_process "$xvfb"
        umount "$root/tmp/.X11-unix"
        grep -E 'newly installed' "$out/play.sh.log" | sed 's/^/           apt: /' || true
        newer=$(grep -c "^Qt .* is newer than the last Qt the game was checked against" "$out/play.sh.log" || true)
        [ "$newer" -eq 1 ] || fail "the configure said $newer times that Qt is newer than the last one checked, not once"
        workarounds=$root/root/pondrigo/build/play/platform/qt_workarounds/qt_workarounds_in_this_build.inc
        [ -f "$workarounds" ] && ! grep -q PONDRIGO_QT_WORKAROUND "$workarounds" || fail "the game was built with workarounds: $(cat "$workarounds")"
        say "bash scripts/play.sh opened the game: $(grep -m 1 '^Qt .* is newer' "$out/play.sh.log" | cut -d: -f1), no workaround built"

        # The play, by the e2e rig's own tests.
        run "the test profile" "$out/install.log" 30 bash scripts/install-deps.sh test
        grep -E 'newly installed' "$out/install.log" | sed 's/^/           apt: /' || true
        run "the e2e tests' build" "$out/build.log" 40 bash scripts/build.sh default pondrigo every_desktop_tests opengl_tests
        say "built the game and its e2e tests"
        # On Xvfb and on sway (headless, no X server: the cheapest compositor to start): the
        # options window, either mode with its load boxes, the keys, no OpenGL driver mapped.
        tests='OnEveryDesktop\.(TheOptionsWindowOpensAloneAtItsSizeWithItsFourCars|OnePlayerOpensAndTheComputerCarJumpsAbout|TheCarsMoveByTheirKeysUnderEachLayout)/(x|sway)$|TheGame\.MapsNoOpenGlDriverAndWearsTheDesktopsFrame/(x|sway)$'
        run "the e2e tests" "$out/e2e.log" 10 "export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=\$(mktemp -d) && ctest --preset default -R '$tests'"
        count=$(sed -n 's/.*tests passed, [0-9]* tests failed out of \([0-9]*\)$/\1/p' "$out/e2e.log")
        [ "${count:-0}" -eq 8 ] || { cat "$out/e2e.log" >&2; fail "the e2e tests ran ${count:-no} tests, not the 8 chosen"; }
        say "the e2e tests on Xvfb and sway: $(grep -E '^[0-9]+% tests passed' "$out/e2e.log")"
        exit 0
    fi
    if [ "$play" = windows ]; then
        say "clean Debian $number root: $(in_clean_root "$root" dpkg-query -W | wc -l) packages; running bash scripts/windows.sh in /root/pondrigo"
        run "bash scripts/windows.sh" "$out/windows.log" 120 bash scripts/windows.sh
        grep -E 'newly installed|^Qt .* for Windows|^Built |tests passed|passed under Wine|passed the Wine row|installer passed' "$out/windows.log" | sed 's/^/           /' || true
        cp "$root/root/pondrigo/build/win64/windows/pondrigo.exe" "$out/"
        say "bash scripts/windows.sh passed on Debian $number"
        exit 0
    fi
    say "clean Debian $number root: $(in_clean_root "$root" dpkg-query -W | wc -l) packages; running bash scripts/test.sh in /root/pondrigo"
    run "bash scripts/test.sh" "$out/test.log" 75 bash scripts/test.sh
    grep -E 'newly installed|additional disk space' "$out/test.log" | sed 's/^/           apt: /' || true
    say "bash scripts/test.sh passed: $(grep -E '^[0-9]+% tests passed' "$out/test.log")"
    grep -E '^Total Test time' "$out/test.log" | sed 's/^/           /' || true
    if grep -qiE '^\s*[0-9]+ - .*\(Skipped\)|tests? skipped' "$out/test.log"; then
        fail "some tests skipped on Debian $number"
    fi

    # The random play on every desktop of this release, a new printed seed each run, 30 s each.
    seed=${PLAY_SEED:-$(date +%s)}
    if [ "$play" = yes ]; then
        run "random play" "$out/play.log" 15 "export XDG_RUNTIME_DIR=\$(mktemp -d) && for desktop in x openbox sway weston KWin mutter; do build/default/tests/stress/random_play \$desktop $seed 30 || exit 1; done"
        grep -E '^seed [0-9]+ on ' "$out/play.log" | sed 's/^/           /'
    fi

    # The package of this release, from this release's build, checked by this release's lintian.
    run "cpack" "$out/cpack.log" 10 'rm -f build/default/*.deb && cd build/default && cpack -G DEB'
    packages=("$root"/root/pondrigo/build/default/*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single Debian package: ${packages[*]}"
    cp "${packages[0]}" "$out/"
    package=$(basename "${packages[0]}")
    run "lintian" "$out/lintian.log" 10 "lintian --fail-on error,warning --info --display-info --pedantic build/default/$package"
    sed 's/^/           lintian: /' "$out/lintian.log"
    say "$package: lintian of Debian $number, no error, no warning"
    exit 0
fi

# ---- Outside: the tools, the clean root and the clone, the namespace, the clean-up.
started=$EPOCHREALTIME
play=no
case "${1:-}" in
--play) play=yes && shift ;;
--newer-qt) play=newer-qt && shift ;;
--windows) play=windows && shift ;;
esac
[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: $0 [--play | --newer-qt | --windows] RELEASE [COMMIT]"
release=$1
number=$(debian_release_number "$release") || fail "no Debian release named '$release': bookworm, trixie or forky"
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a Debian root and enters it"
tools="mmdebstrap:mmdebstrap git:git unshare:util-linux findmnt:util-linux chroot:coreutils timeout:coreutils"
[ "$play" = newer-qt ] && tools="$tools Xvfb:xvfb xwininfo:x11-utils"
for tool in $tools; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done
repository=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repository" rev-parse --verify "${2:-HEAD}^{commit}") || fail "no commit '${2:-HEAD}'"
out=$repository/build/check-release/$release
[ "$play" = newer-qt ] && out=$out-newer-qt
[ "$play" = windows ] && out=$out-windows
rm -rf "$out"
mkdir -p "$out"

work=$(mktemp -d /tmp/pondrigo-release-check.XXXXXX)
trap 'remove_clean_root "$work"' EXIT
printf '[%s s] %s\n' "$(elapsed "$started")" "checking the two commands at ${commit:0:12} on a clean Debian $number root"
make_clean_root "$release" "$work/root" "$out/mmdebstrap.log" || fail "no clean root"
clone_into_root "$work/root" /root/pondrigo "$commit"
status=0
run_in_namespaces "$work/root" bash "$0" --inside "$release" "$work" "$out" "$started" "$play" || status=$?
printf '[%s s] %s\n' "$(elapsed "$started")" \
    "$([ $status -eq 0 ] && echo "Debian $number passed; its package and logs are in ${out#"$repository"/}/" ||
        echo "Debian $number FAILED; its logs are in ${out#"$repository"/}/")"
exit $status
