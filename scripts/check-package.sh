#!/usr/bin/env bash
# Proves the game's Debian package on a clean machine of the release it was built for, as a
# player meets it:
#   1. makes a clean root of that release (Debian 12 for a 1.00+deb12 package, 13 for +deb13) with
#      mmdebstrap (the apt variant, with systemd and D-Bus and their recommended packages, as on
#      every desktop), from the Debian mirror this machine's apt uses;
#   2. installs the package there with `apt-get install ./pondrigo_*.deb`, recommended packages
#      and all, as a player would;
#   3. starts the game by its desktop entry's Exec line, as nobody, with a PATH that has no games
#      folder (a session's need not), on Xvfb and on sway with no X server at all, and sees the
#      options window on each: its title at 312 x 213 in the display server's window list, and
#      the red car's pixels inside it on a screenshot;
#   4. purges the package with the packages it brought (apt-get purge --autoremove: they came for
#      the game alone) and finds the root as it was: the same packages, the same files.
# The display servers are this machine's (the test profile's xvfb, sway, grim): the clean root
# holds Debian, the package and what the package brings, nothing else. Runs as root; prints each
# step's outcome, the package counts and its time; the first step that fails ends it, with its
# log. Usage: bash scripts/check-package.sh build/default/pondrigo_<version>_amd64.deb
set -euo pipefail
. "$(dirname "$0")/clean-debian-root.sh"

fail() {
    echo "check-package: $*" >&2
    exit 1
}
elapsed() { awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%5.1f", now - from }'; }

# ---- Inside a mount and PID namespace of its own (see the end): mounts and processes end with it.
if [ "${1:-}" = --inside ]; then
    work=$2
    package=$3
    root=$work/root
    started=$4
    number=$5
    title="Tarquel's Pondrigo - Options"
    width=312 height=213
    # The red car, drawn 1:1 at (16, 72) in the options window: its 34 x 38 picture has 436 pixels
    # of its body's colour (tools/pictures/picture_data.cpp), all of them there when it is drawn.
    red=252,4,4 car_x=16 car_y=72 car_width=34 car_height=38 RED_CAR=436

    say() { printf '[%s s] %s\n' "$(elapsed "$started")" "$*"; }
    # step NAME COMMAND...: runs the command with its output in the step's log; a failure ends the
    # check with the log's end.
    step_number=0
    step() {
        local name=$1
        shift
        step_number=$((step_number + 1))
        local log="$work/logs/$step_number-${name// /-}.log"
        if ! "$@" >"$log" 2>&1; then
            say "$name: FAILED"
            echo "---- the end of $log:" >&2
            tail -n 40 "$log" >&2
            for log in "$work"/logs/{xvfb,sway,game-on-x,game-on-wayland}.log; do
                [ -s "$log" ] && { echo "---- the end of $log:" >&2; tail -n 15 "$log" >&2; }
            done
            fail "step '$name' failed"
        fi
    }
    in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
    package_count() { in_root dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
    # Every path in the root but the ones apt, dpkg, debconf and ldconfig keep their own books in
    # (logs, caches, the package database, whose packages are compared below), and the runtime
    # folders; sorted, with each file's type.
    snapshot() {
        (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
            -o -path ./var/lib/apt -o -path ./var/cache/apt -o -path ./var/log -o -path ./var/cache/debconf \
            -o -path ./var/lib/dpkg -o -path ./var/cache/ldconfig \) -prune -o -printf '%y %p\n' | LC_ALL=C sort)
        in_root dpkg-query -W -f='package ${binary:Package} ${Version} ${db:Status-Abbrev}\n' | LC_ALL=C sort
    }

    # Processes this check starts; each is ended by its own id, once, and only while it runs.
    pids=()
    stop() { stop_process "$1"; }
    stop_all() { for pid in "${pids[@]}"; do stop "$pid"; done; pids=(); }
    trap stop_all EXIT

    # wait_for SECONDS WHAT COMMAND...: until the command succeeds; fails with WHAT when time is up
    # or when a process named by $watch (the game, the display server) has ended.
    watch=()
    wait_for() {
        local seconds=$1 what=$2
        shift 2
        local deadline=$(($(date +%s) + seconds))
        until "$@"; do
            for pid in "${watch[@]}"; do
                kill -0 "$pid" 2>/dev/null || { echo "$what: process $pid ended"; return 1; }
            done
            [ "$(date +%s)" -lt "$deadline" ] || { echo "$what: not within $seconds s"; return 1; }
            sleep 0.2
        done
    }

    # The mounts a program in the root needs; the display servers' sockets come in below.
    mount_root_runtime "$root"
    cp "$package" "$root/tmp/"
    deb=/tmp/$(basename "$package")

    clean_count=$(package_count)
    snapshot >"$work/before.txt"
    say "clean Debian $number root: $clean_count packages"

    # ---- Install, as a player would.
    step "install the package" in_root apt-get install -y "$deb"
    grep -E 'newly installed|additional disk space' "$work/logs/$step_number-install-the-package.log" | sed 's/^/           apt: /'
    installed_count=$(package_count)
    in_root dpkg-query -W -f='${db:Status-Abbrev}' pondrigo | grep -q '^ii' || fail "pondrigo is not installed after apt-get install"
    say "installed: $installed_count packages ($((installed_count - clean_count)) new, the game's own included)"
    entry=$root/usr/share/applications/org.tarquel.pondrigo.desktop
    [ -f "$entry" ] || fail "the package installed no desktop entry at ${entry#"$root"}"
    exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
    [ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
    # The Exec line as a launcher runs it: field codes (%f, %u, ...) dropped, no shell.
    read -r -a command <<<"${exec_line//%[a-zA-Z]/}"
    say "desktop entry: Exec=$exec_line"

    # start_game LOG VARIABLE=VALUE...: the game by its desktop entry's command, as nobody, in the
    # root, with a session's environment that has no games folder on PATH; its id in $game.
    start_game() {
        local log=$1
        shift
        chroot --userspec=65534:65534 "$root" env -i HOME=/nonexistent LANG=C.UTF-8 \
            PATH=/usr/local/bin:/usr/bin:/bin "$@" "${command[@]}" >"$log" 2>&1 &
        game=$!
        pids+=("$game")
    }
    # red_pixels_in FILE X Y WIDTH HEIGHT: the number of the red car's pixels in that rectangle of
    # a screenshot, a binary PPM (grim) or an XWD of 32-bit pixels (Xvfb's frame buffer).
    red_pixels_in() {
        perl -e '
            use strict; use warnings;
            my ($file, $x0, $y0, $w, $h, $rgb) = @ARGV;
            my ($r, $g, $b) = split /,/, $rgb;
            open my $in, "<:raw", $file or die "cannot read $file\n";
            local $/; my $data = <$in>;
            my ($width, $height, $pixel);
            if ($data =~ /\AP6\s+(\d+)\s+(\d+)\s+255\s/) {
                ($width, $height) = ($1, $2); my $start = $+[0];
                $pixel = sub { unpack "C3", substr($data, $start + 3 * ($_[1] * $width + $_[0]), 3) };
            } else {
                my @h = unpack "N25", $data; # XWD header: size, version 7, ..., 32 bits a pixel
                die "$file is neither a PPM nor a 32-bit XWD\n" unless $h[1] == 7 && $h[11] == 32;
                ($width, $height) = ($h[4], $h[5]);
                my ($start, $line, $lsb) = ($h[0] + 12 * $h[19], $h[12], $h[7] == 0);
                $pixel = sub {
                    my @p = unpack "C4", substr($data, $start + $_[1] * $line + 4 * $_[0], 4);
                    return $lsb ? @p[2, 1, 0] : @p[1, 2, 3];
                };
            }
            my $count = 0;
            for my $y ($y0 .. $y0 + $h - 1) {
                for my $x ($x0 .. $x0 + $w - 1) {
                    next if $x < 0 || $y < 0 || $x >= $width || $y >= $height;
                    my @p = $pixel->($x, $y);
                    $count++ if $p[0] == $r && $p[1] == $g && $p[2] == $b;
                }
            }
            print "$count\n";
        ' "$@" "$red"
    }

    # ---- On X: Xvfb, no window manager; the game reaches it through its socket.
    mkdir -p "$work/x" "$root/tmp/.X11-unix"
    chmod 1777 "$root/tmp/.X11-unix"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work/x" -nolisten tcp 3>"$work/x/display" 2>"$work/logs/xvfb.log" &
    xvfb=$!
    pids+=("$xvfb")
    watch=("$xvfb")
    step "start Xvfb" wait_for 20 "Xvfb's display number" test -s "$work/x/display"
    display=:$(head -n 1 "$work/x/display")
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    start_game "$work/logs/game-on-x.log" DISPLAY="$display" XDG_SESSION_TYPE=x11
    watch=("$xvfb" "$game")
    x_window() { DISPLAY=$display xwininfo -root -tree | grep -F "\"$title\":" | grep -E " ${width}x${height}\+"; }
    step "the options window on X" wait_for 30 "a window \"$title\" of ${width}x${height} on Xvfb" x_window
    window=$(x_window | head -n 1)
    read -r x y < <(echo "$window" | sed -E 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2/')
    red_car() { red_pixels_in "$1" $((x + car_x)) $((y + car_y)) "$car_width" "$car_height"; }
    x_red() { [ "$(red_car "$work/x/Xvfb_screen0")" -eq "$RED_CAR" ]; }
    step "the red car on X" wait_for 20 "the red car's pixels in the options window on Xvfb" x_red
    say "X11 (Xvfb $display): \"$title\" ${width}x${height} at $x,$y, the red car's $(red_car "$work/x/Xvfb_screen0") red pixels at its place"
    stop "$game"
    stop "$xvfb"
    umount "$root/tmp/.X11-unix"

    # ---- On Wayland: sway, headless, as nobody, with no Xwayland and no X server anywhere.
    compositor=$work/sway
    mkdir -p "$compositor" "$root/run/compositor" "$root/run/user/65534"
    printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$compositor/config"
    chown -R 65534:65534 "$compositor" "$root/run/user/65534"
    chmod 700 "$compositor" "$root/run/user/65534"
    env -i PATH=/usr/bin:/bin HOME="$compositor" XDG_RUNTIME_DIR="$compositor" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        setpriv --reuid=65534 --regid=65534 --clear-groups sway -c "$compositor/config" >"$work/logs/sway.log" 2>&1 &
    sway=$!
    pids+=("$sway")
    watch=("$sway")
    swaymsg_() { swaymsg -s "$(ls "$compositor"/sway-ipc.* 2>/dev/null | head -n 1)" "$@"; }
    sway_ready() { [ -S "$compositor/wayland-1" ] && swaymsg_ -t get_outputs 2>/dev/null | grep -q HEADLESS-1; }
    step "start sway" wait_for 20 "sway's socket and output" sway_ready
    mount --bind "$compositor" "$root/run/compositor"
    start_game "$work/logs/game-on-wayland.log" WAYLAND_DISPLAY=/run/compositor/wayland-1 \
        XDG_RUNTIME_DIR=/run/user/65534 XDG_SESSION_TYPE=wayland
    watch=("$sway" "$game")
    # The window's own area on the screen: its geometry, centred in the room sway gives it.
    sway_window() {
        swaymsg_ -r -t get_tree | perl -MJSON::PP -e '
            my ($title, $w, $h) = @ARGV;
            my $tree = decode_json(join "", <STDIN>);
            my @nodes = ($tree);
            while (my $n = shift @nodes) {
                push @nodes, @{$n->{nodes} || []}, @{$n->{floating_nodes} || []};
                next unless defined $n->{name} && $n->{name} eq $title && defined $n->{pid};
                my ($g, $r, $room) = @{$n}{qw(geometry rect window_rect)};
                next unless $g->{width} == $w && $g->{height} == $h;
                printf "%d %d\n", $r->{x} + $room->{x} + int(($room->{width} - $w) / 2),
                    $r->{y} + $room->{y} + int(($room->{height} - $h) / 2);
                exit 0;
            }
            exit 1;' "$title" "$width" "$height"
    }
    step "the options window on Wayland" wait_for 30 "a window \"$title\" of ${width}x${height} on sway" sway_window
    read -r x y < <(sway_window)
    shot=$work/sway-shot.ppm
    sway_red() {
        WAYLAND_DISPLAY=$compositor/wayland-1 XDG_RUNTIME_DIR=$compositor grim -t ppm "$shot" &&
            [ "$(red_car "$shot")" -eq "$RED_CAR" ]
    }
    step "the red car on Wayland" wait_for 20 "the red car's pixels in the options window on sway" sway_red
    say "Wayland (sway, no X server): \"$title\" ${width}x${height} at $x,$y, the red car's $(red_car "$shot") red pixels at its place"
    stop "$game"
    stop "$sway"
    umount "$root/run/compositor"
    watch=()

    # ---- Purge, with the packages the game brought, and compare.
    # apt keeps by default what an installed package merely suggests (SuggestsImportant): Debian
    # 13's systemd library suggests libelf and p11-kit, which the game's libraries brought, so
    # they would stay though nothing needs them. They came for the game, and go with it.
    step "purge the package" in_root apt-get purge -y --autoremove -o APT::AutoRemove::SuggestsImportant=false pondrigo
    purged_count=$(package_count)
    snapshot >"$work/after.txt"
    say "purged: $purged_count packages"
    if ! diff -u "$work/before.txt" "$work/after.txt" >"$work/left.diff"; then
        head -n 60 "$work/left.diff" >&2
        fail "the root after the purge differs from the clean root (above: - gone, + left behind)"
    fi
    say "nothing left: the same $purged_count packages and $(grep -c '^[^p]' "$work/before.txt") paths as the clean root"
    exit 0
fi

# ---- Outside: the tools, the clean root, the namespace, the clean-up.
started=$EPOCHREALTIME
[ $# -eq 1 ] || fail "usage: $0 PACKAGE.deb"
package=$(realpath "$1")
[ -f "$package" ] || fail "no package at $1"
# The release the package was built for, from its version (1.00+deb13).
number=$(dpkg-deb -f "$package" Version | sed -n 's/.*+deb\([0-9]*\)$/\1/p')
case "$number" in
12) release=bookworm ;;
13) release=trixie ;;
*) fail "$(basename "$package") names no Debian release this check knows (a version ending +deb12 or +deb13)" ;;
esac
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a Debian root and enters it"
for tool in mmdebstrap:mmdebstrap Xvfb:xvfb xwininfo:x11-utils sway:sway swaymsg:sway grim:grim \
    unshare:util-linux setpriv:util-linux; do
    command -v "${tool%%:*}" >/dev/null ||
        fail "${tool%%:*} is missing (Debian package ${tool#*:}): bash scripts/install-deps.sh test installs it"
done
work=$(mktemp -d /tmp/pondrigo-package-check.XXXXXX)
trap 'remove_clean_root "$work"' EXIT
mkdir -p "$work/logs"
chmod 711 "$work" # sway runs as nobody in a folder of its own in here
printf '[%s s] %s\n' "$(elapsed "$started")" "checking $(basename "$package") on a clean Debian $number root"
# The apt variant and the two services every Debian desktop runs, systemd and D-Bus, installed
# with their recommended packages as apt installs them by default. Without them the game's
# recommended packages would bring systemd (through GTK's dconf and D-Bus's user session), whose
# purge leaves state Debian keeps on purpose (/etc/machine-id, /var/lib/systemd) and packages
# apt never removes: of required priority (mount), or recommended by what was there before
# (dbus-user-session, libpam-systemd).
make_clean_root "$release" "$work/root" "$work/logs/0-mmdebstrap.log" \
    --include=systemd-sysv,dbus --aptopt='APT::Install-Recommends "true"' || fail "mmdebstrap could not make the clean root"
status=0
run_in_namespaces "$work/root" bash "$0" --inside "$work" "$package" "$started" "$number" || status=$?
printf '[%s s] %s\n' "$(elapsed "$started")" \
    "$([ $status -eq 0 ] && echo "the package passed" || echo "the package FAILED")"
exit $status
