#!/usr/bin/env bash
# Runs the real Throngfall.asi under Wine against the stand-in game and prints what a player would see.
# Usage: play.sh [game|files]...
source "$(dirname "$0")/common.sh"

scripts/setup.sh play
build_preset windows

# Wine keeps all its state inside the build folder. The user's name makes the Documents path a wide one.
export HOME=$PWD/build/wine USER=Zoë-夜 LC_ALL=C.UTF-8
export WINEPREFIX=$HOME/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
trap 'wineserver --kill 2>/dev/null || true' EXIT
if [[ ! -f $HOME/ready ]]; then
  echo "Preparing Wine"
  wineboot --init >"$HOME/boot.log" 2>&1 || { cat "$HOME/boot.log"; exit 1; }
  wineserver --wait
  touch "$HOME/ready"
fi

for scenario in "${@:-game}"; do
  # A fresh game folder, with the plugin installed as a player would install it.
  rm -rf build/play
  cp -r build/dist build/play
  cp build/windows/tests/{host.exe,ScriptHookV.dll} build/play
  echo
  (cd build/play && timeout 300 wine host.exe "$scenario") | tr -d '\r'
done
