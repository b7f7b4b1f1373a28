/*
 * A pixel or grid position, shared through Create.
 */
#pragma once
#include <memory>

struct TPoint {
    int x = 0;
    int y = 0;

    static std::shared_ptr<TPoint> Create() { return std::make_shared<TPoint>(); }
};
