#pragma once
// How strong each side of an attack is, counted over the territories that
// border the target (model/adjacency_scan.h).

// Scans the target's neighbours and adds their strengths to fight: each
// bordering territory counts for the attacker, the defender or one of two
// allies (the first two other owners met by the scan). The caller resets
// fight, empties adjacentTileList and presets the target's own contribution
// first. Returns the number of entries in adjacentTileList.
int calculateStrengths();

class Tplayer;
class Tterritory;

// The attack record for an attack by `attacker` on `target`, the target's own
// contribution preset and the strengths counted; the bordering territories
// stay listed for the caller.
void setUpAttack(const Tplayer& attacker, int attackNumber, const Tterritory& target);
