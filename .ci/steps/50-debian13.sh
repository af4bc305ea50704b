#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pairwick on Debian 13 (trixie), as a new user there meets it: a fresh Debian 13 system made
# with debootstrap from Debian's packages, this clone cloned into it, and there
#   - ./scripts/install-deps, then the build with PAIRWICK_WERROR (g++) and the README's test
#     command, ./scripts/test (every suite);
#   - a second build of every target with clang and PAIRWICK_WERROR, for its warnings only;
#   - .ci/steps/30-install.sh: the install checks, the package, lintian --fail-on error,warning.
# Then a second fresh Debian 13 system, with nothing but what apt pulls in for the package and
# Xvfb to show it, installs the Debian 12 package that 30-install.sh built before this step,
# starts it through its menu entry and waits for its window; then the same for the Debian 13
# package.
#
# The fresh base system is kept as a tarball in /var/cache/pairwick-ci for the day it was made,
# and the packages apt fetched for it beside it (apt checks each against the signed package
# lists before it uses it), so that later runs on the same machine fetch only what changed.
# Everything the systems need mounted (proc, sys, a pts instance, a tmpfs for /dev/shm) is
# unmounted when the step ends, also when it fails; findmnt confirms that nothing is left.
set -eu
cd "$(dirname "$0")/../.."
src="$(pwd)"
build="${PAIRWICK_BUILD_DIR:-build}"
mirror="${PAIRWICK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache=/var/cache/pairwick-ci
base="$cache/trixie-minbase-$(date -u +%Y%m%d).tar.gz"
debs="$cache/trixie-debs"

if [ "$(id -u)" -ne 0 ]; then
    echo "50-debian13: needs root (debootstrap, chroot, mount)" >&2
    exit 1
fi
fail() {
    echo "50-debian13: FAIL: $*" >&2
    exit 1
}
elapsed() { echo "50-debian13: $1 after $(($(date +%s) - started)) s"; }
started=$(date +%s)

# The Debian 12 package, as 30-install.sh left it.
set -- "$src/$build"/packages/pairwick_*_amd64.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || fail "no Debian 12 package in $build/packages (30-install.sh makes it)"
deb12="$1"

if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
        >/dev/null || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install \
        -y -qq --no-install-recommends debootstrap >/dev/null; }
fi

work="$(mktemp -d /var/tmp/pairwick-debian13.XXXXXX)"

# Mounts are made through mount_in and undone in reverse order by cleanup, which first ends
# whatever still runs inside the systems (an Xvfb or a sound server of a failed suite), by
# process id. The work folder is removed only when nothing is mounted under it any more.
mounted_under() { findmnt -rn -o TARGET | grep -F "$work/" || true; }
cleanup() {
    status=$?
    set +e
    for proc in /proc/[0-9]*; do
        case "$(readlink "$proc/root" 2>/dev/null)" in
            "$work"/*) kill -9 "${proc#/proc/}" 2>/dev/null ;;
        esac
    done
    for target in $(mounted_under | sort -r); do
        umount "$target" 2>/dev/null || umount -l "$target"
    done
    left="$(mounted_under)"
    if [ -n "$left" ]; then
        echo "50-debian13: still mounted, $work is kept: $left" >&2
        status=1
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mount_in() {
    root=$1
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777,size=1g tmpfs "$root/dev/shm"
    mkdir -p "$debs"
    mount --bind "$debs" "$root/var/cache/apt/archives"
}

# A fresh system from the base of the day: debootstrap's minimal system, unpacked anew.
new_system() {
    root="$work/$1"
    mkdir -p "$root"
    tar -C "$root" -xzf "$base"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A throw-away system: dpkg need not sync every file it writes.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/pairwick-ci-unsafe-io"
    # Keep what apt fetches (in the shared cache), and no service may start.
    echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/pairwick-ci-keep"
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    mount_in "$root"
}

# Runs a shell command inside a system, as root, with a clean environment and no display.
in_system() {
    root="$work/$1"
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -ec "$*"
}

# Writes /root/start-check into a system: under a new Xvfb it starts Pairwick, answers the
# open-error boxes a first start shows, waits for the main window (802x579), leaves it with
# Escape and checks that the history file was left in the program's folder.
#   start-check menu   the installed menu entry's command, from a fresh home folder
#   start-check run    the README's ./scripts/run of the clone, in a fresh folder
write_start_check() {
    cat >"$work/$1/root/start-check" <<'EOF'
set -eu
tmp=$(mktemp -d)
# A display number that no other server holds, as Xvfb picks it.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
app=""
stop() { [ -z "$app" ] || kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait; rm -rf "$tmp"; }
trap stop EXIT
no() { echo "start-check: $*"; cat "$tmp/app.log" 2>/dev/null; exit 1; }
i=0
until [ -s "$tmp/display" ] && DISPLAY=":$(cat "$tmp/display")" xdpyinfo >/dev/null 2>&1; do
    i=$((i + 1)); [ "$i" -lt 300 ] || no "Xvfb did not start"; sleep 0.1
done
export DISPLAY=":$(cat "$tmp/display")"
if [ "$1" = menu ]; then
    home=$tmp/home folder=$tmp/home/Pairwick
    mkdir -p "$home"
    command=$(sed -n 's/^Exec=//p' /usr/share/applications/pairwick.desktop)
    (cd "$home" && HOME="$home" exec $command) >"$tmp/app.log" 2>&1 &
else
    folder=$tmp/folder
    mkdir -p "$folder"
    (cd "$folder" && exec /root/pairwick/scripts/run) >"$tmp/app.log" 2>&1 &
fi
app=$!
boxes=0 i=0 win=""
while [ -z "$win" ]; do
    kill -0 "$app" 2>/dev/null || no "the program ended before its window showed"
    i=$((i + 1)); [ "$i" -lt 3000 ] || no "no window within 300 s"
    win=$(xdotool search --onlyvisible --name '^Pairwick$' 2>/dev/null | head -n 1)
    box=$(xdotool search --onlyvisible --name '^         Generator$' 2>/dev/null | head -n 1)
    if [ -n "$box" ] && [ -z "$win" ]; then
        boxes=$((boxes + 1)); [ "$boxes" -le 10 ] || no "a box that does not go away"
        # Return as typed on the keyboard, into the box (there is no window manager to give it
        # the focus). A key that is lost leaves the box up for the next round.
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return 2>/dev/null || true
        j=0
        while [ "$j" -lt 50 ] &&
            xdotool search --onlyvisible --name '^         Generator$' 2>/dev/null | grep -qx "$box"; do
            j=$((j + 1)); sleep 0.1
        done
    fi
    sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 802 ] && [ "$HEIGHT" = 579 ] || no "the window is ${WIDTH}x${HEIGHT}, not 802x579"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
i=0
while kill -0 "$app" 2>/dev/null; do
    i=$((i + 1)); [ "$i" -lt 200 ] || no "Escape did not end the program"; sleep 0.1
done
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || no "the program ended with status $status"
[ -f "$folder/lottnum.txt" ] || no "no lottnum.txt in $folder"
echo "start-check $1: window ${WIDTH}x${HEIGHT} after $boxes open-error box(es); Escape ended it; lottnum.txt in its folder"
EOF
}

echo "-- the Debian 13 base system"
if [ -f "$base" ]; then
    echo "from $base"
else
    rm -f "$cache"/trixie-minbase-*.tar.gz
    mkdir -p "$cache" "$work/base"
    debootstrap --variant=minbase trixie "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 40 "$work/debootstrap.log"
        fail "debootstrap trixie failed"
    }
    # Written aside and renamed, so that a run that stops halfway leaves no broken tarball.
    tar -C "$work/base" -czf "$base.$$.part" .
    mv "$base.$$.part" "$base"
    rm -rf --one-file-system "$work/base"
    echo "made with debootstrap: $base"
fi
elapsed "base system ready"

new_system build13
git clone -q "$src" "$work/build13/root/pairwick"
in_system build13 "grep PRETTY_NAME /etc/os-release"

echo "-- install-deps"
in_system build13 "cd /root/pairwick && ./scripts/install-deps"
in_system build13 "cd /root/pairwick && ./scripts/install-deps" >"$work/again.log" 2>&1
[ ! -s "$work/again.log" ] || fail "install-deps was not silent when everything is there: $(cat "$work/again.log")"
in_system build13 "g++ --version | head -n 1; clang++-19 --version | head -n 1; dpkg-query -W -f='Qt \${Version}\n' qt6-base-dev"
elapsed "packages installed"

echo "-- build with g++ and PAIRWICK_WERROR, then ./scripts/test"
in_system build13 "cd /root/pairwick && cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPAIRWICK_WERROR=ON >/dev/null && cmake --build build >build/build.log 2>&1 || { tail -n 60 build/build.log; exit 1; }
    echo \"g++ build: \$(grep -c 'warning:' build/build.log || true) warnings\"
    cmake --build build --target format-check
    ./scripts/test"
elapsed "g++ build and suites"

echo "-- ./scripts/run in a fresh folder, under Xvfb"
write_start_check build13
in_system build13 "sh /root/start-check run" || fail "./scripts/run did not start the window"

# For the warnings only: not optimised and without debug information, which leaves clang's
# diagnostics as they are and takes half the time.
echo "-- build of every target with clang 19 and PAIRWICK_WERROR"
in_system build13 "cd /root/pairwick && cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DPAIRWICK_WERROR=ON >/dev/null
    cmake --build build-clang >build-clang.log 2>&1 || { tail -n 60 build-clang.log; exit 1; }
    echo \"clang 19 build: \$(grep -c 'warning:' build-clang.log || true) warnings\"
    rm -rf build-clang"
elapsed "clang build"

echo "-- 30-install.sh: install checks, package, lintian"
in_system build13 "cd /root/pairwick && sh .ci/steps/30-install.sh"
set -- "$work"/build13/root/pairwick/build/packages/pairwick_*_amd64.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || fail "30-install.sh left no package in build/packages"
deb13="$1"
elapsed "package built"

# A second fresh system for the packages: what apt installs with each is all it has, but for
# the X server and the tools that find the window.
echo "-- the packages installed on a fresh Debian 13 and started"
new_system run13
write_start_check run13
in_system run13 "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends xvfb x11-utils xdotool >/dev/null"
for release in 12 13; do
    case "$release" in 12) deb="$deb12" ;; *) deb="$deb13" ;; esac
    name="$(basename "$deb")"
    mkdir -p "$work/run13/root/packages/$release"
    cp "$deb" "$work/run13/root/packages/$release/"
    echo "Debian $release package $name:"
    in_system run13 "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        /root/packages/$release/$name >/root/apt.log 2>&1 || { cat /root/apt.log; exit 1; }
        echo \"installed, with \$(grep -c '^Setting up' /root/apt.log) packages set up\"
        sh /root/start-check menu
        apt-get purge -y -qq pairwick >/dev/null && apt-get autoremove --purge -y -qq >/dev/null" ||
        fail "the Debian $release package did not install and start on Debian 13"
done
elapsed "packages installed and started"

# Only what apt can still fetch stays in the cache.
in_system run13 "apt-get autoclean -qq"
