#pragma once
// The computer's Development turn after the first year: it buys cities while
// it can pay for one and has a territory without a city, then weapons, then
// boats (with trees only), paying before its chooser places each.

class Tplayer;

void computerBuys(Tplayer& computer);
