#!/usr/bin/env bash
# Measures what a frame of the plugin costs. Its build also runs clang-tidy over the plugin's sources.
source "$(dirname "$0")/common.sh"

scripts/setup.sh test
build_preset bench
build/bench/bench/frame_costs "$@"
