#!/usr/bin/env bash
# Everything that has to pass: formatting, the order of the folders, both builds, clang-tidy, the tests under the
# sanitizers, the frame budgets, and the real plugin under Wine.
source "$(dirname "$0")/common.sh"

section() { printf '\n== %s\n' "$1"; }

# A folder includes only those before it.
check_folder_order() {
  local folder allowed=
  for folder in host helpers settings menu persistence game pages; do
    allowed+="${allowed:+|}$folder"
    if grep -rn '^#include "' "src/$folder" | grep -vE "#include \"($allowed)/"; then
      echo "src/$folder includes a folder that comes after it" >&2
      return 1
    fi
  done
}

scripts/setup.sh test

section "Formatting and folder order"
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +
check_folder_order

section "The plugin"
build_preset windows

section "Tests under the sanitizers"
build_preset native
ctest --preset native --parallel "$(nproc)" --progress

section "clang-tidy and frame costs"
scripts/bench.sh

section "The plugin under Wine"
scripts/play.sh game files

section "All passed"
