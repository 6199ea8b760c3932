#!/usr/bin/env bash
# Proves scripts/screenshots.sh on a fresh machine, as a newcomer meets it:
#   1. makes a clean Debian 12 root with mmdebstrap (the apt variant: Debian's essential packages
#      and apt, nothing else), from the Debian mirror this machine's apt uses;
#   2. puts a clean clone of one commit of this repository in it (the current one, or the one
#      named), with no build folder;
#   3. runs `bash scripts/screenshots.sh` there as root, which installs its own profile with
#      apt-get, builds the game alone and takes the screenshots on its own Xvfb;
#   4. checks that it ended well, within 30 minutes, and wrote the four docs/screenshot-*.png,
#      and copies them and its log into build/check-screenshots/.
# Runs as root; prints the package counts before and after, the screenshots' sizes and its time;
# a failure ends it with the log's end. Commits only: uncommitted changes are not in the clone.
# Usage: bash scripts/check-screenshots.sh [COMMIT]
set -euo pipefail
. "$(dirname "$0")/clean-debian-root.sh"

fail() {
    echo "check-screenshots: $*" >&2
    exit 1
}
elapsed() { awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%5.1f", now - from }'; }
shots=(options message one-player two-player)

# ---- Inside a mount and PID namespace of its own (see the end): mounts and processes end with it.
if [ "${1:-}" = --inside ]; then
    work=$2
    out=$3
    started=$4
    root=$work/root
    say() { printf '[%s s] %s\n' "$(elapsed "$started")" "$*"; }
    in_root() { in_clean_root "$root" "$@"; }
    mount_root_runtime "$root"

    clean_count=$(in_root dpkg-query -W | wc -l)
    say "clean Debian 12 root: $clean_count packages; running bash scripts/screenshots.sh in /root/pondrigo"
    log=$out/screenshots.log
    status=0
    # xdotool's --sync waits for ever for a window that never shows: a hang ends here as a failure.
    timeout --kill-after=10 1800 chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root bash -c 'cd /root/pondrigo && bash scripts/screenshots.sh' >"$log" 2>&1 || status=$?
    grep -E 'newly installed|additional disk space' "$log" | sed 's/^/           apt: /' || true
    say "scripts/screenshots.sh exited with $status; the root has $(in_root dpkg-query -W | wc -l) packages"
    if [ "$status" -ne 0 ]; then
        echo "---- the end of $log:" >&2
        tail -n 40 "$log" >&2
        [ "$status" -eq 124 ] && fail "scripts/screenshots.sh did not end within 30 minutes"
        fail "scripts/screenshots.sh failed"
    fi
    for shot in "${shots[@]}"; do
        png=$root/root/pondrigo/docs/screenshot-$shot.png
        [ -s "$png" ] || fail "no docs/screenshot-$shot.png"
        cp "$png" "$out/"
        in_root identify -format '%f: %wx%h, %[colors] colours\n' "/root/pondrigo/docs/screenshot-$shot.png" | sed 's/^/           /'
    done
    exit 0
fi

# ---- Outside: the tools, the clean root and the clone, the namespace, the clean-up.
started=$EPOCHREALTIME
[ $# -le 1 ] || fail "usage: $0 [COMMIT]"
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a Debian root and enters it"
for tool in mmdebstrap:mmdebstrap git:git unshare:util-linux findmnt:util-linux chroot:coreutils; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done
repository=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repository" rev-parse --verify "${1:-HEAD}^{commit}") || fail "no commit '${1:-HEAD}'"
out=$repository/build/check-screenshots
rm -rf "$out"
mkdir -p "$out"

work=$(mktemp -d /tmp/pondrigo-screenshots-check.XXXXXX)
trap 'remove_clean_root "$work"' EXIT
printf '[%s s] %s\n' "$(elapsed "$started")" "checking scripts/screenshots.sh at ${commit:0:12} on a clean Debian 12 root"
make_clean_root bookworm "$work/root" "$out/mmdebstrap.log" || fail "mmdebstrap could not make the clean root"
clone_into_root "$work/root" /root/pondrigo "$commit"
status=0
run_in_namespaces "$work/root" bash "$0" --inside "$work" "$out" "$started" || status=$?
printf '[%s s] %s\n' "$(elapsed "$started")" \
    "$([ $status -eq 0 ] && echo "scripts/screenshots.sh passed; the screenshots and its log are in ${out#"$repository"/}/" ||
        echo "scripts/screenshots.sh FAILED; its log is ${out#"$repository"/}/screenshots.log")"
exit $status
