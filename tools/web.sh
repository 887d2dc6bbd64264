#!/usr/bin/env bash
# The browser build of Tarnvale, from Debian's packages alone.
#   tools/web.sh [build]          installs what is missing, builds build/web/tarnvale.html
#   tools/web.sh serve [--all]    builds, then serves build/web on http://127.0.0.1:8000/
#                                 (--all: on every address, so a phone on the network can play)
#   tools/web.sh test [ARGS]      builds, then runs the browser tests of tests/web
#   tools/web.sh bench FILE       builds the benchmark pages too, measures them in headless
#                                 Chromium and writes the figures to FILE (for ./benchmark)
# SDL2, SDL2_ttf, FreeType and SQLite are built once from Debian's source packages into
# build/web-deps; /etc/apt is never changed (a private source list and package lists).
set -euo pipefail
TARNVALE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$TARNVALE_ROOT/tools/deps.sh"

WEB_DEPS="$TARNVALE_ROOT/build/web-deps"
# Bump when a library's recipe below changes, so every cache is rebuilt.
WEB_DEPS_RECIPE=1
# emcc's optimiser needs acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# Node 20 refuses the emulator flag emcmake adds by default.
WEB_EMULATOR="/usr/bin/node;--no-experimental-fetch"

web_jobs() { echo "${TARNVALE_JOBS:-$(nproc)}"; }

web_install() {
    tarnvale_install_packages "${TARNVALE_WEB_PACKAGES[@]}"
    if ! command -v npm >/dev/null; then
        TARNVALE_PACKAGES=(npm)
        tarnvale_install_packages
    fi
}

# The machine's own Debian archives, as source entries, in a list of our own.
web_source_lists() {
    local parts=$1 file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && grep -q debian "$file" &&
            sed 's/^Types:.*$/Types: deb-src/' "$file" >"$parts/$(basename "$file")"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb [^ ]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$parts/debian.list" || true
    fi
}

web_fetch_sources() {
    local apt="$WEB_DEPS/apt"
    mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$WEB_DEPS/sources"
    web_source_lists "$apt/parts"
    cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
EOF
    export APT_CONFIG="$apt/apt.conf"
    apt-get update -qq
    (cd "$WEB_DEPS/sources" && apt-get source -qq --download-only libsdl2 libsdl2-ttf freetype sqlite3)
    unset APT_CONFIG
}

# Unpacks the upstream tarball of a Debian source package; prints the folder it made.
web_unpack() {
    local package=$1 tarball
    tarball=$(ls "$WEB_DEPS/sources/${package}_"*.orig.tar.* | grep -v '\.asc$' | head -n1)
    mkdir -p "$WEB_DEPS/src/$package"
    tar -C "$WEB_DEPS/src/$package" -xf "$tarball"
    ls -d "$WEB_DEPS/src/$package"/*/
}

web_cmake_library() {
    local name=$1 source=$2
    shift 2
    emcmake cmake -S "$source" -B "$WEB_DEPS/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$WEB_DEPS/prefix" -DCMAKE_FIND_ROOT_PATH="$WEB_DEPS/prefix" \
        -DCMAKE_PREFIX_PATH="$WEB_DEPS/prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$WEB_EMULATOR" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$WEB_DEPS/$name.log" 2>&1
    cmake --build "$WEB_DEPS/build/$name" -j "$(web_jobs)" >>"$WEB_DEPS/$name.log" 2>&1
    cmake --install "$WEB_DEPS/build/$name" >>"$WEB_DEPS/$name.log" 2>&1
}

web_sqlite() {
    local source=$1 out="$WEB_DEPS/build/sqlite"
    mkdir -p "$out" "$WEB_DEPS/prefix/lib" "$WEB_DEPS/prefix/include"
    # The one-file source is made by the host's own tools (tclsh); emcc only compiles it.
    (cd "$out" && "$source/configure" --disable-tcl && make sqlite3.c) >"$WEB_DEPS/sqlite.log" 2>&1
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$out/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$WEB_DEPS/prefix/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$WEB_DEPS/prefix/include/"
}

web_deps() {
    local stamp="$WEB_DEPS/prefix/.recipe-$WEB_DEPS_RECIPE"
    [ -f "$stamp" ] && return 0
    echo "Building SDL2, SDL2_ttf, FreeType and SQLite for the browser (once, into build/web-deps)"
    rm -rf "$WEB_DEPS/src" "$WEB_DEPS/build" "$WEB_DEPS/prefix"
    [ -n "$(ls "$WEB_DEPS/sources/"*.dsc 2>/dev/null)" ] || web_fetch_sources
    # Only what the game uses of SDL: no 2D renderer, haptics, sensors or power readings.
    web_cmake_library sdl2 "$(web_unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
    web_cmake_library freetype "$(web_unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    web_cmake_library sdl2_ttf "$(web_unpack libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    web_sqlite "$(web_unpack sqlite3)"
    # Header-only libraries from the host, without the rest of /usr/include (glibc's headers
    # would shadow emscripten's).
    ln -sfn /usr/include/nlohmann "$WEB_DEPS/prefix/include/nlohmann"
    ln -sfn /usr/include/stb "$WEB_DEPS/prefix/include/stb"
    touch "$stamp"
}

web_build() {
    web_install
    web_deps
    tarnvale_build web --target tarnvale
}

web_serve() {
    exec node "$TARNVALE_ROOT/tools/web/serve.mjs" "$TARNVALE_ROOT/build/web" "$@"
}

web_browser_tools() {
    (cd "$TARNVALE_ROOT/tests/web" && npm ci --no-audit --no-fund --silent)
}

web_test() {
    web_browser_tools
    exec node --test --test-concurrency=1 "$TARNVALE_ROOT"/tests/web/*.test.mjs "$@"
}

web_bench() {
    cmake --build "$TARNVALE_ROOT/build/web" -j "$(nproc)" --target web_bench bare_frame
    web_browser_tools
    exec node "$TARNVALE_ROOT/tools/web/bench.mjs" "$TARNVALE_ROOT/build/web" "$@"
}

command=${1:-build}
(($#)) && shift
case $command in
build) web_build ;;
serve) web_build && web_serve "$@" ;;
test) web_build && web_test "$@" ;;
bench) web_build && web_bench "$@" ;;
*)
    echo "usage: tools/web.sh [build | serve [--all] [--port N] | test | bench FILE]" >&2
    exit 2
    ;;
esac
