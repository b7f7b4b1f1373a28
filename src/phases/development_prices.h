#pragma once
// What a weapon, a city and a boat cost in the Development phase. Each has a
// gold price and another price:
//
//   weapon  2 gold  or 1 iron and 1 coal
//   city    4 gold  or 1 coal, 1 iron, 1 gold and 1 trees
//   boat    3 gold  or 3 trees

class Tplayer;

enum class DevelopmentItem { Weapon, City, Boat };
enum class Payment { Gold, Other };

bool canPayWithGold(const Tplayer& player, DevelopmentItem item);
bool canPayOtherwise(const Tplayer& player, DevelopmentItem item);
// Either price.
bool canPay(const Tplayer& player, DevelopmentItem item);

// Takes the price from the player's stock; nothing falls below 0.
void pay(Tplayer& player, DevelopmentItem item, Payment payment);
