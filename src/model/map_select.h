#pragma once
// One map name on the Map Selection screen. Entries are never removed.

#include <memory>
#include <string>

class TMapSelect {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit TMapSelect(Token) {}

    int index = 0;
    int x = 0;
    int y = 0;
    int number = 0;
    std::string name;
    int selected = 0;

    static std::shared_ptr<TMapSelect> Create();
};
