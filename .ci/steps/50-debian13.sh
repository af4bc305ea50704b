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
in_system run13 "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends xvfb x11-utils xdotool >/dev/null"
mkdir -p "$work/run13/root/packages/12" "$work/run13/root/packages/13"
cp "$deb12" "$work/run13/root/packages/12/"
cp "$deb13" "$work/run13/root/packages/13/"
for release in 12 13; do
    name="$(basename "$work"/run13/root/packages/$release/*.deb)"
    echo "Debian $release package $name:"
    in_system run13 "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        /root/packages/$release/$name >/root/apt.log 2>&1 || { cat /root/apt.log; exit 1; }
    echo \"  installed with \$(grep -c '^Setting up' /root/apt.log) packages set up\"
    tmp=\$(mktemp -d); home=\$tmp/home; mkdir -p \"\$home\"
    Xvfb :42 -nolisten tcp -screen 0 1280x1024x24 >\$tmp/xvfb.log 2>&1 &
    xvfb=\$!
    i=0; until DISPLAY=:42 xdpyinfo >/dev/null 2>&1; do
        i=\$((i + 1)); [ \$i -lt 300 ] || { echo 'Xvfb did not start'; exit 1; }; sleep 0.1; done
    # The menu entry's own command, from a fresh home folder.
    exec_line=\$(sed -n 's/^Exec=//p' /usr/share/applications/pairwick.desktop)
    (cd \"\$home\" && HOME=\"\$home\" DISPLAY=:42 exec \$exec_line) >\$tmp/app.log 2>&1 &
    app=\$!
    i=0; until win=\$(DISPLAY=:42 xdotool search --onlyvisible --name '^Pairwick\$' 2>/dev/null); do
        i=\$((i + 1))
        [ \$i -lt 600 ] || { echo 'the window did not appear'; cat \$tmp/app.log; kill \$app \$xvfb; exit 1; }
        sleep 0.1
    done
    echo \"  started through its menu entry: window \$(DISPLAY=:42 xwininfo -id \$(echo \$win | cut -d' ' -f1) | sed -n 's/.*geometry //p')\"
    [ -f \"\$home/Pairwick/lottnum.txt\" ] || { echo 'no Pairwick folder with its history'; exit 1; }
    kill \$app \$xvfb; wait \$app \$xvfb 2>/dev/null || true
    apt-get purge -y -qq pairwick >/dev/null && apt-get autoremove --purge -y -qq >/dev/null
    rm -rf \"\$tmp\"" || fail "the Debian $release package did not install and start on Debian 13"
done
elapsed "packages installed and started"

# Only what apt can still fetch stays in the cache.
in_system run13 "apt-get autoclean -qq"
