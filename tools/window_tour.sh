#!/bin/sh
# Plays two deals in the real window under a virtual X server with a small
# window manager, saving screenshots, and times the start-up and the exit.
# A developer's look at the window, not part of ./test.sh.
#
# Usage: tools/window_tour.sh [program] [screenshot folder]
# TOUR_DEALS=0 only times the start-up and the exit; TOUR_KEEP=1 keeps the
# copy of the program folder (the files the program wrote) and names it;
# TOUR_PREPARE is a shell command run in that copy before the program starts
# (to put something in the way of a file the program writes); TOUR_LANG=fr or
# it plays in French or Italian, for a program folder whose quorv.ini is set
# to that language; takeback is not allowed there (its Go on key is the View
# menu's), so the deals play without a Step wait.
# Needs: xvfb-run, openbox, xdotool, import (imagemagick).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvantile}
shots=${2:-$here/build/tour}
for tool in xvfb-run openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "window_tour: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "window_tour: no program at $program" >&2; exit 1; }

if [ -z "${TOUR_INSIDE:-}" ]; then
    # A copy of the program folder, so the tour writes nothing into the build.
    work=$(mktemp -d)
    if [ -n "${TOUR_KEEP:-}" ]; then
        trap 'echo "window_tour: the program folder is kept in $work/bin"' EXIT
    else
        trap 'rm -rf "$work"' EXIT
    fi
    cp -r "$(dirname "$program")" "$work/bin"
    if [ -n "${TOUR_PREPARE:-}" ]; then (cd "$work/bin" && sh -c "$TOUR_PREPARE"); fi
    mkdir -p "$shots" "$work/home"
    rm -f "$shots"/*.png
    TOUR_INSIDE=1 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$work/bin/$(basename "$program")" "$shots"
    exit $?
fi
work=$(dirname "$(dirname "$program")")

now() { date +%s.%N; }
elapsed() { echo "$1 $2" | awk '{ printf "%.3f", $2 - $1 }'; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shot() {
    import -window root "$shots/$1.png"
    echo "screenshot $1"
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.15; }

# The menu keys and the window titles of the program's language.
case "${TOUR_LANG:-en}" in
    fr)
        bidbox='^Vos enchères'; sidewindows="Séquence d'enchères|évaluation|Cartes jouées"
        scorebox='^Résumé des points'; goon=Escape; takeback=Escape
        allowtakeback=""; dealkeys="alt+d a"; exitkeys="alt+f q" ;;
    it)
        bidbox='^Tocca a te'; sidewindows='Licita|Stima|Carte giocate'
        scorebox='^Riepilogo punteggi'; goon=Escape; takeback=Escape
        allowtakeback=""; dealkeys="alt+c m"; exitkeys="alt+f e" ;;
    *)
        bidbox='^Your bid'; sidewindows='Auction|Estimate|Play summary'
        scorebox='^Score summary'; goon=alt+g; takeback=alt+t
        allowtakeback="alt+o a"; dealkeys="alt+d d"; exitkeys="alt+f e" ;;
esac

# From here on a failed look-up only means "not there".
set +e
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Start-up: from the launch until the main window is mapped.
start=$(now)
"$program" >"$work/program.log" 2>&1 &
pid=$!
while [ -z "$(visible '^Quorvantile')" ]; do sleep 0.01; done
echo "start-up to the mapped window: $(elapsed "$start" "$(now)") s"
main=$(visible '^Quorvantile')
sleep 1
xdotool windowactivate --sync "$main"
shot 00-start

# Allow takeback (Options menu), then two deals.
[ -n "$allowtakeback" ] && key $allowtakeback

# One step of the game: the bidding box gets its first bid or Pass; a message
# box is answered; otherwise Go on, and a card walked to with Tab and played
# with Enter (an illegal one brings a message, answered next time).
# `go` is the key for the Go on / Takeback buttons of a Step wait.
step() {
    go=${1:-$goon}
    box=$(visible "$bidbox")
    if [ -n "$box" ]; then
        xdotool mousemove --window "$box" 17 14 click 1
        sleep 0.4
        if [ -n "$(visible "$bidbox")" ]; then
            xdotool mousemove --window "$box" 211 140 click 1
            sleep 0.4
        fi
        return
    fi
    active=$(xdotool getactivewindow 2>/dev/null || true)
    if [ -n "$active" ] && [ "$active" != "$main" ] &&
        [ -z "$(xdotool getwindowname "$active" | grep -E "$sidewindows|${scorebox#^}")" ]; then
        messages=$((messages + 1))
        shot "message-$messages"
        key Return
        return
    fi
    xdotool windowactivate "$main" 2>/dev/null || true
    key "$go"
    key Tab
    key Return
}

messages=0
deal_ended() { [ -n "$(visible "$scorebox")" ]; }

deals=${TOUR_DEALS:-2}
deal=0
while [ $deal -lt "$deals" ]; do
    deal=$((deal + 1))
    xdotool windowactivate --sync "$main"
    key $dealkeys
    sleep 0.5
    # The deal-number prompt of the first deal.
    [ "$deal" = 1 ] && key Return
    sleep 1
    i=0
    while [ -z "$(visible "$bidbox")" ] && [ $i -lt 50 ]; do sleep 0.2; i=$((i + 1)); done
    shot "$deal-1-dealt"
    if [ "$deal" = 2 ]; then
        # The exit question while the bidding box is up; answered No.
        xdotool windowactivate --sync "$main"
        key $exitkeys
        sleep 0.5
        shot 2-2-exit-question
        key Escape
    fi
    i=0
    while ! deal_ended && [ $i -lt 400 ]; do
        i=$((i + 1))
        # In the first deal, a Step wait around the middle is answered Takeback.
        if [ "$deal" = 1 ] && [ $i -ge 14 ] && [ $i -le 16 ]; then
            step $takeback
            sleep 0.5
            shot "1-4-takeback-$i"
        else
            step
        fi
        [ $i = 10 ] && shot "$deal-3-play"
    done
    sleep 1
    shot "$deal-5-ended"
    score=$(visible "$scorebox")
    [ -n "$score" ] && xdotool windowclose "$score" 2>/dev/null || true
done

# Exit: the question, Yes, and the time until the process has ended.
xdotool windowactivate --sync "$main"
key $exitkeys
sleep 0.5
shot 9-exit-question
(sleep 20 && kill "$pid" 2>/dev/null) &
guard=$!
yes=$(now)
xdotool key Return
wait "$pid" || true
echo "exit after Yes: $(elapsed "$yes" "$(now)") s"
kill "$guard" 2>/dev/null || true
kill "$wm" 2>/dev/null || true
