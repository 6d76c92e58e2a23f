#!/usr/bin/env bash
# Takes the README's pictures anew, from the real game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
source "$root/scripts/prepare.sh"

install_packages game
build default "$root/build" playtest
cd "$root/docs/images"
"$root/build/bin/playtest" screenshots.play
