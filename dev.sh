#!/usr/bin/env bash
# Set-up, build, run and test on a Debian 12 machine.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build the test tree, run every test
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD

PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
    qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    libgl-dev qtkeychain-qt6-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-croscore fonts-texgyre fonts-stix python3-fonttools python3-sympy
    qpdf poppler-utils libxml2-utils librsvg2-bin
)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A fresh clone elsewhere reuses the objects this tree compiled.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=true

case "${1:-}" in
run)
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDV_BUILD_TESTS=OFF
    cmake --build build -j "$(jobs)" --target dravo
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "No display found: starting without a window (QT_QPA_PLATFORM=offscreen)."
        export QT_QPA_PLATFORM=offscreen
    fi
    exec ./build/DravoZtl "$@"
    ;;
test)
    install_missing
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DDV_SANITIZE=ON -DDV_FUZZ=ON -DDV_BUILD_TESTS=ON
    cmake --build build-test -j "$(jobs)"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cd build-test
    ctest -j "$(jobs)" --output-on-failure --timeout 600
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
