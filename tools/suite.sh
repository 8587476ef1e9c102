#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the suite and starts it or runs every test.
#   tools/suite.sh start   install what is missing, build, start the suite on the shipped data
#   tools/suite.sh test    check the layers' includes, install what is missing, build with
#                          sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
          libgl-dev fonts-dejavu-core fonts-texgyre)
# The fuzz targets need clang with its libFuzzer and sanitizer runtimes; the window tests under
# a window manager that draws frames need xvfb, openbox, x11-utils and xdotool.
test_packages=(clang libclang-rt-14-dev xvfb openbox x11-utils xdotool)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installiere: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
start)
    install_missing "${packages[@]}"
    programs=(Wiege Retorte Gruppe Locator Wildnis Reise Metrik)
    cmake --preset release >/dev/null
    # Only what a user runs; the tests and benchmarks build with their own commands.
    cmake --build --preset release -j "$jobs" --target "${programs[@]}" velk
    # The suite is its seven programs side by side on one base folder; the script ends when
    # the last of them is closed.
    bin=build/release/bin
    echo "Starte Wiege, Retorte, Gruppe, Locator, Wildnis, Reise und Metrik (Basisordner $bin)"
    for program in "${programs[@]}"; do
        "$bin/$program" &
    done
    wait
    ;;
test)
    # The layers first: a wrong include fails in a second, not after the build.
    tools/check_layers.sh
    install_missing "${packages[@]}" "${test_packages[@]}"
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    (cd build/asan && ctest --output-on-failure -j "$jobs" --timeout 300)
    # Every fuzz target for a few seconds from its corpus and kept inputs, so that an input
    # that once crashed is tried on every run.
    if command -v clang++ >/dev/null; then
        cmake --preset fuzz >/dev/null
        cmake --build --preset fuzz -j "$jobs"
        (cd build/fuzz && ctest --output-on-failure -j "$jobs" -L fuzz)
    else
        echo "clang fehlt: die Fuzz-Ziele werden übersprungen."
    fi
    ;;
*)
    echo "Aufruf: $0 start|test" >&2
    exit 2
    ;;
esac
