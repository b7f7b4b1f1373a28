#pragma once
// Leaving a game for the main menu from wherever the game waits: a confirmed
// Quit, a victory or Escape between phases.

// Thrown to leave a finished or abandoned game for the main menu. The front
// end's loop catches it, so the calls of the game unwind instead of piling up
// from one game to the next. It is deliberately no std::exception, so that no
// handler for ordinary errors swallows it on the way.
struct ReturnToFrontEnd {};

// Leaves the game for the main menu. The caller clears the game first.
[[noreturn]] inline void returnToFrontEnd() { throw ReturnToFrontEnd{}; }

// Ends the game for good: marks it quit, clears it and leaves for the main
// menu. The caller stops its music first.
[[noreturn]] void leaveGame();
