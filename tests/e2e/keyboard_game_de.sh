#!/usr/bin/env bash
# The keyboard-only game of keyboard_game.sh, played in German from setup to the Hall of Fame.
exec bash "$(dirname "$0")/keyboard_game.sh" "$1" de
