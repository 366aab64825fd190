#!/usr/bin/env bash
# Installs the Debian packages that building, testing, fuzzing and running
# need, when missing: the compiler and CMake, Qt 6 with Charts (whose CMake
# files need Qt's OpenGL development files), GoogleTest and Google Benchmark,
# a virtual display for running without one (with a window manager,
# xdotool, screenshots and xclip, which puts a text on the clipboard to paste,
# for the scripts that drive the windows, and the X client headers for the
# random-input run's probe that the program answers), and clang with its runtime and
# llvm-symbolizer for the fuzz target and readable sanitizer reports, lld to
# link the test programs quickly, clang-format for the format gate, and
# pdftotext (poppler-utils) for the tests that read a printed PDF.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth openbox xdotool xclip x11-utils imagemagick desktop-file-utils libxcb1-dev
  clang libclang-rt-dev llvm lld clang-format
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
