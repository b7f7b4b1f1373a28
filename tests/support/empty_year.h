#pragma once
// Year phases that pass at once, for the tests of what runs around them.

#include "flow/year_loop.h"

inline YearPhases emptyYear() {
    const auto passes = [] { return 0; };
    return {passes, passes, passes, passes, passes};
}
