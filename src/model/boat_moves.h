#pragma once
// How often the boat walk has entered one water tile.

#include <memory>

// Entering a tile more often than this bars it for the rest of the walk.
constexpr int kMaxBoatVisits = 5;

class TBoatMoves {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit TBoatMoves(Token) {}

    int index = 0;
    int visits = 0;
    int barred = 0;

    int reset() {
        visits = 0;
        barred = 0;
        return 0;
    }
    // Counts one more visit; a barred tile stays barred until reset.
    int checkVisits();
    int destroy();

    static std::shared_ptr<TBoatMoves> Create();
};
