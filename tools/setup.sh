#!/usr/bin/env bash
# Installs what tools/packages.txt lists and is missing, then configures and
# builds. Sourced by ./play and ./check; `build PRESET [cmake --build options]`.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

wanted() { grep -v '^\s*#' "$here/tools/packages.txt" | grep -v '^\s*$'; }

missing_packages() {
    local pkg
    for pkg in $(wanted); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || echo "$pkg"
    done
}

install_missing() {
    if ! command -v dpkg-query >/dev/null || ! grep -qs '^ID=debian' /etc/os-release; then
        if ! command -v cmake >/dev/null || ! command -v pkg-config >/dev/null; then
            echo "This is not Debian. Tolvo needs the equivalents of these Debian 12 packages:" >&2
            wanted | sed 's/^/  /' >&2
            exit 1
        fi
        return 0
    fi
    local missing
    missing="$(missing_packages | tr '\n' ' ')"
    [ -z "${missing// /}" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

build() {
    local preset="$1"
    shift
    install_missing
    local dir="$here/build"
    [ "$preset" = "default" ] || dir="$here/build-$preset"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" -S "$here" >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)" "$@"
}
