#pragma once
// A screen's buttons from one table: each a label, a click box and whether
// it is active. The labels either go into the message lines, which the frame
// renderer draws at the frame's text offset, or are drawn by the screen on
// its own bottom panel. The table answers which button a click hit and
// whether the pointer is over one (for the hand pointer).

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "model/rgb.h"

// A click box in screen pixels, every edge included.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A box given from the bottom panel's origin (gameText.x, gameText.y).
Box panelBox(int left, int top, int right, int bottom);

// The message line that shows a button's label.
enum class Line { None, Txt1, Txt2, Txt3, Txt4, Txt5, Txt6 };

inline constexpr int kNoButton = -1;

// Written with designated initialisers, in this order:
//     {.label = "City", .box = panelBox(220, 40, 265, 60), .line = Line::Txt3}
//     {.label = "End Shipment", .box = panelBox(460, 50, 580, 75), .x = 460, .y = 550}
struct Button {
    std::string label = "";
    Box box = {};
    // A label in the message lines: its line.
    Line line = Line::None;
    // A label on the screen's own panel: its top-left corner, and its colour
    // when it is not the panel's.
    int x = 0;
    int y = 0;
    std::optional<Rgb> colour = std::nullopt;
    // Shown and clickable.
    bool active = true;
};

class Buttons {
public:
    Buttons(std::initializer_list<Button> buttons) : buttons_(buttons) {}

    void add(const Button& button) { buttons_.push_back(button); }

    Button& operator[](std::size_t i) { return buttons_[i]; }
    const Button& operator[](std::size_t i) const { return buttons_[i]; }
    std::size_t size() const { return buttons_.size(); }

    // The labels of message-line buttons into their lines: an active
    // button's label, "" for an inactive one.
    void writeLines() const;
    // The labels of the other active buttons, outlined, in the current font
    // and in colour unless a button has its own. The colour stays set.
    void drawLabels(Rgb colour) const;

    // The first active button, in table order, whose box holds (x, y), or
    // kNoButton.
    int at(int x, int y) const;
    bool over(int x, int y) const { return at(x, y) != kNoButton; }

private:
    std::vector<Button> buttons_;
};
