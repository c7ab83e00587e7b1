# Shared by scripts/run and scripts/test: Debian packages and the builds.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

BUILD_PACKAGES=(cmake make g++ zlib1g-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation libgtest-dev libbenchmark-dev)

# Installs the named Debian packages that are missing: as root with apt-get
# (updating the package lists once), otherwise it prints the command to run.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    if [[ -z ${APT_LISTS_UPDATED:-} ]]; then
        apt-get update -qq
        export APT_LISTS_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# ensure_locale LANGUAGE_TERRITORY CHARSET
# Generates the locale (such as de_DE.UTF-8) where it is missing: as root
# with localedef, otherwise it prints the command to run.
ensure_locale() {
    local name=$1.$2
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing locale $name. Generate it with:" >&2
        echo "  sudo localedef -i $1 -f $2 $name" >&2
        exit 1
    fi
    echo "Generating the locale $name ..." >&2
    localedef -i "$1" -f "$2" "$name"
}

# The browser edition: Emscripten builds it (and brings node, which
# builds and tests it), esbuild bundles its script; Debian's Chromium and
# Firefox ESR run its tests. Machines whose node does not come from Debian
# keep theirs; npm is installed only where missing.
WEB_BUILD_PACKAGES=(emscripten esbuild)
web_test_packages() {
    # The screen reader's view of the page is read over AT-SPI, in a D-Bus
    # session of its own, from the browser's window on a virtual X server.
    local packages=(chromium firefox-esr xvfb xauth dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    echo "${packages[@]}"
}

# Emscripten's JavaScript tools need Debian's node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# build_web DIR
# Configures DIR for the browser edition (once) and builds quorastel.html in it.
build_web() {
    local dir=$1
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        emcmake cmake -S "$ROOT/web" -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$dir"
}

# configure_and_build DIR [CMAKE OPTIONS...]
# Configures DIR (a Release build, unless the options say otherwise; options
# given again are applied again) and builds everything in it, or only the
# target BUILD_TARGET names.
# Lets every user pass through each folder on the way to `$1` (the search
# permission alone: no one may list them), where one may not yet.
let_others_pass_to() {
    local folder
    folder=$(realpath "$1")
    while [[ $folder != / ]]; do
        if [[ -z $(find "$folder" -maxdepth 0 -perm -o=x) ]]; then
            echo "letting other users pass through $folder, for the tests that run as nobody" >&2
            chmod o+x "$folder"
        fi
        folder=$(dirname "$folder")
    done
}

configure_and_build() {
    local dir=$1
    shift
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    elif (($#)); then
        cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}
