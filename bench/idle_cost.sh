#!/bin/sh
# What the real program costs while a screen waits for the player: runs
# velmaran-windowed under Xvfb, brings it to one screen with xdotool, leaves it
# alone for a while and prints the share of one core the process used over
# that time (every thread of it, the software GL's included) with its
# resident memory, now and at its peak.
#
#   sh bench/idle_cost.sh [build-dir] [screen ...]
#
# Screens: menu (the main menu), claiming (the person's claiming prompt in a
# new game against the computer), question ("Select this Territory?" over the
# blinking territory), year (a saved game against the computer, loaded: the
# person's own menu of the phase it was saved in).
# Default: all four. SECONDS_PER_SCREEN (default 10) sets the measuring time;
# SDL_RENDER_DRIVER=software measures SDL's software renderer instead of the
# default one. SHOTS=folder keeps a screenshot of each screen measured.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
build="${1:-build}"
[ $# -gt 0 ] && shift
screens="${*:-menu claiming question year}"
seconds="${SECONDS_PER_SCREEN:-10}"

need=""
command -v Xvfb >/dev/null || need="$need xvfb"
command -v xdotool >/dev/null || need="$need xdotool"
command -v import >/dev/null || need="$need imagemagick"
if [ -n "$need" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need >/dev/null
fi

case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/velmaran-windowed"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
export DISPLAY="$display"
sleep 1

# Clicks at frame coordinates: the window has no frame without a window
# manager, so its client area starts at its position.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep "${3:-0.7}"
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }

printf '%-9s %-9s %8s %10s %10s\n' screen renderer "cpu %" "rss MB" "peak MB"
for screen in $screens; do
  rm -rf "$work/run" && mkdir "$work/run"
  cp "$build"/*.map "$build/readme.txt" "$work/run/"
  [ "$screen" = year ] && cp "$root"/tests/data/saves/one_player/*.sav "$work/run/"
  (cd "$work/run" && exec "$program") >"$work/run/out.log" 2>&1 &
  game=$!
  window=""
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    window=$(xdotool search --name velmaran-windowed 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.25
  done
  [ -n "$window" ] || { echo "$screen: the window never opened" >&2; cat "$work/run/out.log" >&2; exit 1; }
  sleep 1.5
  case "$screen" in
    menu) ;;
    claiming|question)
      click 400 240        # Start Game
      click 300 560        # Game Setup (one person against the computer): Exit To Map Selection
      click 60 170 1.5     # the first map of the list
      click 387 510        # "Use this map?" Yes
      click 483 510        # "Resources Distributed Okay?" Yes
      click 215 565 2      # the person's colour; the computer claims first
      [ "$screen" = question ] && click 300 200  # a territory: "Select this Territory?" blinks it
      ;;
    year)
      click 400 300 2      # Load Game
      ;;
    *) echo "unknown screen $screen" >&2; exit 1 ;;
  esac
  xdotool mousemove --window "$window" 700 580
  sleep 1
  before=$(cpu_ticks "$game")
  sleep "$seconds"
  after=$(cpu_ticks "$game")
  [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/idle-$screen.png"
  rss=$(status_kb "$game" VmRSS)
  peak=$(status_kb "$game" VmHWM)
  awk -v s="$screen" -v r="${SDL_RENDER_DRIVER:-default}" -v d=$((after - before)) -v t="$ticks" -v n="$seconds" \
      -v rss="$rss" -v peak="$peak" \
      'BEGIN {printf "%-9s %-9s %8.1f %10.1f %10.1f\n", s, r, 100 * d / t / n, rss / 1024, peak / 1024}'
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
done
