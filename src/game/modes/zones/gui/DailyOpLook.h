#pragma once
#include <algorithm>
#include <cstdint>

namespace Kelvo {

/// An operation's place on its category's page, as fractions of the page's width and height from its lower left.
struct DailyOpLook {
    DailyOpLook() = default;
    DailyOpLook(float x, float y) : positionX(std::clamp(x, 0.0f, 1.0f)), positionY(std::clamp(y, 0.0f, 1.0f)) {}

    /// The ladder climbs the page: two rungs a row, the fifth alone on top.
    static DailyOpLook GetDefaultPosition(int32_t numberIndex) {
        switch (numberIndex) {
            case 0:
                return {0.3f, 0.2f};
            case 1:
                return {0.7f, 0.2f};
            case 2:
                return {0.3f, 0.5f};
            case 3:
                return {0.7f, 0.5f};
            case 4:
                return {0.5f, 0.8f};
            default:
                return {0.5f, 0.5f};
        }
    }

    float positionX = 0.5f;
    float positionY = 0.5f;
};

}  // namespace Kelvo
