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
# it chooses French or Italian in Options > Set language, as a player does,
# and plays in it; takeback is not allowed there (its Go on key is the View
# menu's), so the deals play without a Step wait. TOUR_SCREEN is the screen's
# size (1280x1024 when unset). TOUR_REPLAY=file.pbn starts the program on that
# file instead (the viewer), loads its first game, and replays its auction and
# its play with Go on pressed every 1 to 2.8 s. Every side window's place is
# sampled every 0.1 s throughout: each window's moves in each deal, and from
# Start play on in the replay, are listed with the places it came back to.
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
        xvfb-run -a -s "-screen 0 ${TOUR_SCREEN:-1280x1024}x24" "$0" "$work/bin/$(basename "$program")" "$shots"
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

# The menu keys and the window titles of the program's language. `walks` is
# how many keys the Go on and Takeback keys press (Alt and a letter): while a
# card is awaited each of them walks the card cursor one card on.
case "${TOUR_LANG:-en}" in
    fr)
        bidbox='^Vos enchères'; sidewindows="Séquence d'enchères|évaluation|Cartes jouées"
        scorebox='^Résumé des points'; goon=Escape; takeback=Escape; walks=1
        allowtakeback=""; dealkeys="alt+d a"; exitkeys="alt+f q"; openkeys="alt+f o" ;;
    it)
        bidbox='^Tocca a te'; sidewindows='Licita|Stima|Carte giocate'
        scorebox='^Riepilogo punteggi'; goon=Escape; takeback=Escape; walks=1
        allowtakeback=""; dealkeys="alt+c m"; exitkeys="alt+f e"; openkeys="alt+f a" ;;
    *)
        bidbox='^Your bid'; sidewindows='Auction|Estimate|Play summary'
        scorebox='^Score summary'; goon=alt+g; takeback=alt+t; walks=2
        allowtakeback="alt+o t"; dealkeys="alt+d d"; exitkeys="alt+f e"; openkeys="alt+f o" ;;
esac

# From here on a failed look-up only means "not there".
set +e
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Start-up: from the launch until the main window is mapped.
start=$(now)
"$program" ${TOUR_REPLAY:+"$TOUR_REPLAY"} >"$work/program.log" 2>&1 &
pid=$!
while [ -z "$(visible '^Quorvantile')" ]; do sleep 0.01; done
echo "start-up to the mapped window: $(elapsed "$start" "$(now)") s"
main=$(visible '^Quorvantile')
sleep 1
xdotool windowactivate --sync "$main"
shot 00-start

# The language chosen with the mouse in Options > Set language: its option
# (Italian second, French third), then OK.
case "${TOUR_LANG:-en}" in
    fr) option=90 ;;
    it) option=66 ;;
    *) option= ;;
esac
if [ -n "$option" ]; then
    key alt+o l
    sleep 1
    dialog=$(xdotool getactivewindow)
    shot 00-language
    xdotool mousemove --window "$dialog" 80 "$option" click 1
    sleep 0.3
    xdotool mousemove --window "$dialog" 44 152 click 1
    sleep 1
    xdotool windowactivate --sync "$main"
fi

# The Open chooser, in the program's language, closed unused.
key $openkeys
sleep 1
shot 01-open-chooser
key Escape
sleep 0.5

# Allow takeback (Options menu), then two deals.
[ -n "$allowtakeback" ] && key $allowtakeback

# One step of the game: the bidding box gets its first bid or Pass; a message
# box is answered; otherwise Go on, and the card cursor walked one card on and
# that card played with Enter (an illegal one brings a message, answered next
# time, and the next step tries the next card).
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
    # Shift walks the cursor one card back: what the go key walked past the
    # first card is taken back. Outside a card's wait neither key walks it.
    n=1
    while [ $n -lt "$walks" ]; do
        key shift
        n=$((n + 1))
    done
    key Return
}

messages=0
deal_ended() { [ -n "$(visible "$scorebox")" ]; }

deals=${TOUR_DEALS:-2}
# Every side window's place every 0.1 s: seconds, window, x, y; a line of two
# words ("deal 1", "play ...") starts a part of the tour.
samples="$shots/places.txt"
: >"$samples"
sidetitles="^Game List|^Game data|^Annotations|^($sidewindows)|$scorebox"
(
    while :; do
        t=$(now)
        for id in $(xdotool search --onlyvisible --name "$sidetitles" 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null | cut -d: -f1 | tr ' ' _)
            xdotool getwindowgeometry "$id" 2>/dev/null |
                sed -n "s/^ *Position: \([0-9-]*\),\([0-9-]*\).*/$t $name \1 \2/p"
        done >>"$samples"
        sleep 0.1
    done
) &
sampler=$!
# Each window's places in turn in each part, and the ones it came back to.
places() {
    awk 'NF == 2 { part = $1 " " $2; delete last; delete seen; next }
         part != "" && NF == 4 {
             key = part ": " $2; at = $3 "," $4
             if (last[$2] != at) {
                 if (last[$2] != "") { moves[key]++; if (seen[$2, at]) back[key]++ }
                 trail[key] = trail[key] " " at; seen[$2, at] = 1; last[$2] = at
             }
         }
         END { for (k in trail) printf "%s moved %d times, came back %d times:%s\n", k, moves[k], back[k], trail[k] }' "$samples" | sort
}
if [ -n "${TOUR_REPLAY:-}" ]; then
    deals=0
    # The game list of the file named on the command line: its first row.
    i=0
    while [ -z "$(visible '^Game List')" ] && [ $i -lt 50 ]; do sleep 0.2; i=$((i + 1)); done
    list=$(visible '^Game List')
    xdotool mousemove --window "$list" 60 32 click 1
    sleep 1.5
    shot r1-loaded
    xdotool windowactivate --sync "$main"
    key alt+b s
    j=0
    while [ $j -lt 12 ]; do key alt+g; sleep 1; j=$((j + 1)); done
    shot r2-auction
    xdotool windowactivate --sync "$main"
    echo "replay $(now)" >>"$samples"
    key alt+p s
    j=0
    while [ $j -lt 10 ]; do
        sleep "$(awk -v j=$j 'BEGIN { printf "%.1f", 1 + (j * 7 % 19) / 10 }')"
        xdotool windowactivate "$main" 2>/dev/null || true
        key alt+g
        j=$((j + 1))
        [ $j = 5 ] && shot r3-replay
    done
    sleep 2
    shot r4-replayed
fi
deal=0
while [ $deal -lt "$deals" ]; do
    deal=$((deal + 1))
    echo "deal $deal" >>"$samples"
    xdotool windowactivate --sync "$main"
    key $dealkeys
    sleep 0.5
    # The deal-number prompt of the first deal.
    if [ "$deal" = 1 ]; then
        shot 1-0-deal-number
        key Return
    fi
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
        case $i in 10 | 40 | 70) shot "$deal-3-play-$i" ;; esac
    done
    sleep 1
    shot "$deal-5-ended"
    # The score sheet closed as a player does: the window manager's close key.
    score=$(visible "$scorebox")
    if [ -n "$score" ]; then
        xdotool windowactivate --sync "$score" 2>/dev/null
        key alt+F4
        i=0
        while [ -n "$(visible "$scorebox")" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
        [ -n "$(visible "$scorebox")" ] && echo "window_tour: the score sheet did not close" >&2
    fi
done

kill "$sampler" 2>/dev/null
places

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
