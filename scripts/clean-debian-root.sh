# A clean Debian root of one release, a clone of this repository in it, and a command run there in
# a mount and PID namespace of its own: what scripts/check-package.sh, check-screenshots.sh and
# check-release.sh share. Sourced, not run:
#   . scripts/clean-debian-root.sh
#   make_clean_root trixie "$work/root" "$work/mmdebstrap.log" [MMDEBSTRAP OPTION...]
#   clone_into_root "$work/root" /root/pondrigo COMMIT
#   run_in_namespaces "$work/root" COMMAND...      (the command runs on the host, in the namespaces)
#   and, from inside those namespaces:
#   mount_root_runtime "$work/root"                (/dev, /sys, a fresh /run and /tmp, the resolver)
#   in_clean_root "$work/root" COMMAND...          (a root shell's environment on a fresh machine)
# Every mount is made inside the namespaces and ends with them: the host keeps none.

# The releases a player has, by the code name Debian gives them and the number players know;
# testing, the next release in the making, has no number yet.
debian_release_number() {
    case "$1" in
    bookworm) echo 12 ;;
    trixie) echo 13 ;;
    forky) echo testing ;;
    *) return 1 ;;
    esac
}

# The mirror this machine's apt uses for Debian 12 serves every release by its code name; its
# sources file names bookworm's suites alone, so another release is given the address.
debian_mirror_for() {
    local release=$1 sources=/etc/apt/sources.list.d/debian.sources
    if [ "$release" = bookworm ] && [ -f "$sources" ]; then
        echo "$sources"
    else
        local uri=""
        [ -f "$sources" ] && uri=$(sed -n 's/^URIs: *\(\S*\/debian\)$/\1/p' "$sources" | head -n 1)
        echo "deb ${uri:-http://deb.debian.org/debian} $release main"
    fi
}

# make_clean_root RELEASE ROOT LOG [MMDEBSTRAP OPTION...]: the apt variant (Debian's essential
# packages and apt) of RELEASE, with the given options; its package lists kept, so that apt-get
# installs at once, as on a machine that has run apt-get update. mmdebstrap's output goes to LOG;
# a failure shows its end and returns 1.
# Testing's Release file is valid for a week; a mirror that lags behind serves one past it, which
# apt refuses. It is Debian's own archive, signed all the same: the root's apt reads it anyway
# (the option stays in the root, for its apt-get update), and says so in one line when it has
# expired. Stable releases' Release files carry no such date.
make_clean_root() {
    local release=$1 root=$2 log=$3 lists valid_until
    shift 3
    debian_release_number "$release" >/dev/null || { echo "no Debian release named '$release'" >&2; return 1; }
    if ! mmdebstrap --variant=apt --skip=cleanup/apt/lists --aptopt='Acquire::Check-Valid-Until "false"' \
        "$@" "$release" "$root" "$(debian_mirror_for "$release")" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "mmdebstrap could not make a clean Debian $(debian_release_number "$release") root" >&2
        return 1
    fi
    for lists in "$root"/var/lib/apt/lists/*_dists_"$release"_InRelease; do
        valid_until=$(sed -n 's/^Valid-Until: //p' "$lists" 2>/dev/null | head -n 1)
        if [ -n "$valid_until" ] && [ "$(date -d "$valid_until" +%s)" -lt "$(date +%s)" ]; then
            echo "The mirror's Release file for $release expired on $valid_until (Valid-Until); read anyway: it is Debian's own archive, signed."
        fi
    done
}

# clone_into_root ROOT PATH COMMIT: a clean clone of this repository at PATH in the root, with
# COMMIT checked out and nothing else: no build folder, no uncommitted change.
clone_into_root() {
    local root=$1 path=$2 commit=$3 repository
    repository=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
    git clone --quiet --no-hardlinks "$repository" "$root$path"
    git -C "$root$path" checkout --quiet --detach "$commit"
}

# run_in_namespaces ROOT COMMAND...: the command in a new mount and PID namespace, with the
# root's /proc that namespace's own; when the command ends, every process it left ends with it.
run_in_namespaces() {
    local root=$1
    shift
    unshare --mount --propagation private --pid --fork --mount-proc="$root/proc" "$@"
}

# stop_process PID: ends a process the check started, by its own id, once, and only while it
# runs: TERM, then KILL if it is still there 5 s later.
stop_process() {
    local pid=$1
    if [ "${pid:-0}" -gt 1 ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

# mount_root_runtime ROOT: what a program in the root needs of the machine, from inside the
# namespaces: the devices, the kernel's /sys, an empty /run, /tmp and /dev/shm, the resolver.
mount_root_runtime() {
    local root=$1
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --rbind /sys "$root/sys"
    mount --make-rslave "$root/sys"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mkdir -p "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# in_clean_root ROOT COMMAND...: the command in the root as root, in a root shell's environment on
# a fresh machine: no locale, no display, no session.
in_clean_root() {
    local root=$1
    shift
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}

# remove_clean_root WORK: deletes a scratch folder that held a root, unless a mount is still
# there (then it is left in place, and said so).
remove_clean_root() {
    local work=$1
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "$work still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
