#!/usr/bin/env bash
# The driver's command loop: each command gets one line of JSON, fingers reach
# the scene, and the log tells which sounds started.
set -euo pipefail
drive="$1"
shot="$(mktemp -d)/menu.png"
out="$(printf 'wait 7.5\ntap MenuCanvas/VideoPanel/Exit\nwait 1.5\nlog\ntap MenuCanvas/Tolvo\nlog\ndump\nshot %s\nbogus\n' "$shot" | "$drive" --size 800x600)"
lines=$(printf '%s\n' "$out" | wc -l)
[ "$lines" -eq 9 ] || { echo "expected 9 answers, got $lines"; exit 1; }
printf '%s\n' "$out" | sed -n 1p | grep -q '"scene":"MainMenu"' || { echo "not in the menu after the logo"; exit 1; }
printf '%s\n' "$out" | sed -n 6p | grep -q '"sound":"TolvoHappy' || { echo "the tap was not heard"; exit 1; }
printf '%s\n' "$out" | sed -n 7p | grep -q '"path":"/MenuCanvas/Tolvo"' || { echo "the dump lacks Tolvo"; exit 1; }
[ -s "$shot" ] || { echo "no picture written"; exit 1; }
printf '%s\n' "$out" | sed -n 9p | grep -q '"ok":false' || { echo "a bad command was not refused"; exit 1; }
# The asset folder given as a path from where the program starts: the sounds of the menu are heard.
relative="$(cd "$(dirname "$drive")" && printf 'wait 7.5\ntap MenuCanvas/VideoPanel/Exit\nwait 1.5\nlog\ntap MenuCanvas/Tolvo\nlog\n' | "$drive" --assets assets --size 800x600)"
printf '%s\n' "$relative" | sed -n 6p | grep -q '"sound":"TolvoHappy' || { echo "no sound with a relative asset folder"; exit 1; }
echo "driver commands: 9 answers as expected, and the same sounds with a relative asset folder"
