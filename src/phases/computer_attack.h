#pragma once
// The computer's attacks in a game for one person: the computer (player 0)
// scores every territory of the person (player 1) as a target, may send one
// of its boats with its load to the best one, shows the attack and decides
// it as a person's attack is decided.

inline constexpr const char* kBoatJoiningAttack = "Boat Joining Attack!";
// The line over the computer's attack, followed by its number.
inline constexpr const char* kComputerAttackTurn = "Computer Attack Turn #";

// The computer's n-th attack of its Conquest turn (1 or 2). Returns 1 after
// a success, 2 after a repulse or when it makes no attack: the person has no
// territory left, or no target has any strength against it.
int computerAttack(int n);
