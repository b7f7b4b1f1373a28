#!/bin/sh
# The program started with no display and no video driver asked for must say
# that no display is available and end with a non-zero status, instead of
# running unseen on a driver that shows nothing.
program="$1"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$program" 2>&1)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "exit status $status: expected a failure at once" >&2
  exit 1
fi
case "$out" in
  *"no display available"*) exit 0 ;;
  *) echo "no word of the missing display in: $out" >&2; exit 1 ;;
esac
