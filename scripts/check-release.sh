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
# Runs as root; prints the package counts, the test summary and its time; a failure ends it with
# the log's end. Commits only: uncommitted changes are not in the clone.
# Usage: bash scripts/check-release.sh [--play] RELEASE [COMMIT]    (RELEASE: bookworm, trixie or forky)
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
if [ "${1:-}" = --play ]; then
    play=yes
    shift
fi
[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: $0 [--play] RELEASE [COMMIT]"
release=$1
number=$(debian_release_number "$release") || fail "no Debian release named '$release': bookworm, trixie or forky"
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a Debian root and enters it"
for tool in mmdebstrap:mmdebstrap git:git unshare:util-linux findmnt:util-linux chroot:coreutils timeout:coreutils; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done
repository=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repository" rev-parse --verify "${2:-HEAD}^{commit}") || fail "no commit '${2:-HEAD}'"
out=$repository/build/check-release/$release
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
