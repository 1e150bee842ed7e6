#!/usr/bin/env bash
# with-display.sh COMMAND...: runs a window test on a virtual X display with Mesa's software
# OpenGL, so it runs the same on a desktop, a server and CI. Exits 77 (skipped) when the
# virtual display cannot be had.
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (scripts/setup installs xvfb and xauth)"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=dummy
# Mesa's software driver keeps allocations until exit and is unloaded before the leak check,
# so its leaks cannot even be named: the sanitizer build checks everything but leaks here
# (the frontend's tests without a display keep the leak check).
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Without -noreset the server resets whenever its last client leaves, and a test that opens the
# next window during the reset finds no display.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$@"
