// Text values as the game reads and writes them.
#include <cctype>
#include <cstdint>

#include "platform/platform.h"

namespace plat {

std::string FromInt(long long value) { return std::to_string(value); }

// Skips leading whitespace, takes one optional sign, then reads digits up to the first non-digit;
// text with no digits gives 0, and anything after the digits is ignored, so " -12ab" gives -12.
int ToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;  // wraps like a 32-bit accumulator would
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
        ++i;
    }
    // Negating the unsigned value wraps instead of overflowing, so "-2147483648" comes back as the
    // lowest int and "4294967297" wraps to 1.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// An empty separator gives the whole text as one piece; otherwise every separator makes a cut, so
// "a,,b" gives "a", "", "b", and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// A pos before 1 uses up part of len: pos -1 with len 4 keeps 2 characters from position 1. A pos
// past the end gives "".
std::string MidString(const std::string& text, int pos, int len) {
    if (pos < 1) {
        if (len >= 0) {
            // The part before position 1 does not exist: a length that runs
            // out there leaves nothing.
            len += pos - 1;
            if (len <= 0) return std::string();
        }
        pos = 1;
    }
    const std::size_t from = static_cast<std::size_t>(pos - 1);
    if (from >= text.size() || len == 0) return std::string();
    if (len < 0) return text.substr(from);
    return text.substr(from, static_cast<std::size_t>(len));
}

}  // namespace plat
