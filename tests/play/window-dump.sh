#!/usr/bin/env bash
# window-dump.sh EXE OUT DATA: a window run of the menu that dumps its widget tree at 1 s;
# the dump must show the lesson chooser. Exits 77 (skipped) without a virtual display.
set -uo pipefail
exe="$1" out="$2" data="$3"
rm -rf "$out" "$data"
"$(dirname "$0")/../engine/frontend/with-display.sh" "$exe" --scene MenuScene --dump-ui "$out" --at 1 --data-dir "$data"
code=$?
[ "$code" -eq 0 ] || exit "$code"
grep -q 'LessonSlot.2 rect=' "$out" || { echo "the dump has no lesson slot:"; cat "$out"; exit 1; }
