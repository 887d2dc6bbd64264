# Shared by ./play, ./test, ./benchmark and tools/sanitize.sh: the Debian packages Tarnvale needs, installed when missing.
# This is the one list; add new packages here.
TARNVALE_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev
    libepoxy-dev libgl1 libglx-mesa0 libegl1 libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev nlohmann-json3-dev libstb-dev libopenal-dev libvorbis-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
)
# The format check of CI (tools/format-check.sh) needs this too.
TARNVALE_FORMAT_PACKAGES=(clang-format)
# The browser build (tools/web.sh): the compiler, the tools that make SQLite's one-file source
# and unpack Debian's sources, and the browser its tests drive. Its OpenGL ES 3.0 headers
# (GLES3/gl3.h, for WebGL2) come with emscripten's own sysroot: no libgles-dev is needed.
TARNVALE_WEB_PACKAGES=(emscripten tcl dpkg-dev xz-utils chromium fonts-dejavu-core)

# Either function takes a list of packages; without one, TARNVALE_PACKAGES.
tarnvale_missing_packages() {
    local pkg
    (($#)) || set -- "${TARNVALE_PACKAGES[@]}"
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

tarnvale_install_packages() {
    local missing
    missing=$(tarnvale_missing_packages "$@" | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: $missing"
        apt-get update -qq || return 1
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing || return 1
    else
        echo "Tarnvale needs these packages. Install them with:" >&2
        echo "    sudo apt-get install $missing" >&2
        return 1
    fi
}

# Configure (a no-op when nothing changed; it also brings an old build folder up to the
# preset's settings), then build incrementally.
tarnvale_build() {
    local preset=$1
    shift
    cmake --preset "$preset" -S "$TARNVALE_ROOT" >/dev/null || return 1
    cmake --build "$TARNVALE_ROOT/build/$preset" -j "$(nproc)" "$@"
}
