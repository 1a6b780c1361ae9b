#!/usr/bin/env bash
# Installs, from Debian's packages, only what the build cannot already find.
set -eu

missing=()
need() { # need PACKAGE TEST...
    local pkg=$1
    shift
    if ! "$@" >/dev/null 2>&1; then missing+=("$pkg"); fi
}
has_file() { [ -e "$1" ]; }
has_cmd() { command -v "$1"; }
has_pc() { pkg-config --exists "$1"; }
has_py() { /usr/bin/python3 -c "import $1"; }

need build-essential has_cmd g++
need cmake has_cmd cmake
need ninja-build has_cmd ninja
need pkg-config has_cmd pkg-config
need clang has_cmd clang++
# make lint: clang-tidy and its parallel runner.
need clang-tidy has_cmd run-clang-tidy
need libclang-rt-14-dev has_file /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a
if command -v pkg-config >/dev/null 2>&1; then
    need libsdl2-dev has_pc sdl2
    need libsdl2-ttf-dev has_pc SDL2_ttf
    need libsdl2-image-dev has_pc SDL2_image
    need libhunspell-dev has_pc hunspell
    need libespeak-ng-dev has_pc espeak-ng
else
    missing+=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libhunspell-dev libespeak-ng-dev)
fi
need nlohmann-json3-dev has_file /usr/include/nlohmann/json.hpp
need libgtest-dev has_file /usr/include/gtest/gtest.h
need libgmock-dev has_file /usr/include/gmock/gmock.h
need libbenchmark-dev has_file /usr/include/benchmark/benchmark.h
# The composer's command line.
need libcli11-dev has_file /usr/include/CLI/CLI.hpp
need zlib1g-dev has_file /usr/include/zlib.h
need fonts-dejavu-core has_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
need hunspell-ru has_file /usr/share/hunspell/ru_RU.dic
need mueller7-dict has_file /usr/share/dictd/mueller7.index
# The two stress references of the learner forms (tools/forms, the checker).
need mueller7accent-dict has_file /usr/share/dictd/mueller7accent.index
need libespeak-ng-dev has_file /usr/include/espeak-ng/speak_lib.h
need espeak-ng-data has_file /usr/lib/*/espeak-ng-data/ru_dict
# The desktop install's checks and its .deb.
need desktop-file-utils has_cmd desktop-file-validate
need appstream has_cmd appstreamcli
need dpkg-dev has_cmd dpkg-shlibdeps
# The web build and its browser tests.
need emscripten has_cmd emcc
need python3 has_file /usr/bin/python3
need python3-fonttools has_py fontTools.subset
need python3-brotli has_py brotli
need nodejs has_cmd node
need npm has_cmd npm
need chromium has_cmd chromium
need chromium-driver has_cmd chromedriver
# make bench-window: a real window where there is no display.
need xvfb has_cmd xvfb-run
need xauth has_cmd xauth
# make bench-runner: instructions counted by callgrind.
need valgrind has_cmd valgrind

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
