#pragma once
// A drawing colour, 0 to 255 a part.

struct Rgb {
    int r = 255;
    int g = 255;
    int b = 255;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
