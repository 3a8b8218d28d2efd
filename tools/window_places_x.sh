#!/bin/sh
# Runs the window-place tests of the application tests in a real X server with
# a window manager, at 1600x1200, 1920x1080, 1280x1024 and 1280x800: there the
# frame comes from the window manager after a window is mapped, which the
# offscreen platform of the other tests never does, and a move reaches the
# screen a moment after the program asks for it. The tests take every side
# window's place at each of its moves, as the X server reports them.
#
# Usage: tools/window_places_x.sh [app_tests] [gtest filter]
# PLACES_SCREENS names other screens, e.g. "1920x1200 1366x768".
# Needs: xvfb-run, openbox, xprop and xwininfo (x11-utils). Exits 77 (skipped)
# when one is missing.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
tests=${1:-$here/build/bin/app_tests}
filter=${2:-WindowPlaces.*:SideWindows.*:BiddingBoxWindow.*}
for tool in xvfb-run openbox xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "window_places_x: $tool is missing" >&2; exit 77; }
done
[ -x "$tests" ] || { echo "window_places_x: no tests at $tests" >&2; exit 1; }

if [ -z "${PLACES_INSIDE:-}" ]; then
    status=0
    for screen in ${PLACES_SCREENS:-1600x1200 1920x1080 1280x1024 1280x800}; do
        echo "== screen $screen"
        PLACES_INSIDE=1 xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$tests" "$filter" || status=1
    done
    exit $status
fi

openbox >/dev/null 2>&1 &
wm=$!
# The window manager is up once it has claimed the screen: the root window
# names its check window ("no such atom on any window" until then). A window
# mapped before may never be framed, or be framed after it was placed.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; do
    if [ $i -ge 600 ]; then
        echo "window_places_x: the window manager did not start" >&2
        kill $wm 2>/dev/null
        exit 1
    fi
    sleep 0.05
    i=$((i + 1))
done
log=$(mktemp)
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter="$filter" >"$log" 2>&1
status=$?
grep -v -e '^QStandardPaths' "$log"
rm -f "$log"
kill $wm 2>/dev/null
exit $status
