#!/usr/bin/env bash
# Builds the plugin: build/dist/ holds what a player copies into the game's folder, and the release archive lies
# beside it.
source "$(dirname "$0")/common.sh"

scripts/setup.sh build
build_preset windows dist
