#pragma once
#include <algorithm>
#include <cstdint>

#include "framework/core/formatting/TimeTools.h"

namespace Kelvo::PVP {

/// The step a versus window's countdown text shows: seconds up to an hour, minutes up to a day, hours beyond. The
/// text is written again only when the step changes.
class CountdownStep {
public:
    /// Whether the text of `seconds` is due: forced, or a step other than the one shown.
    bool Due(int64_t seconds, bool forced) {
        const int64_t step =
            seconds / std::max<int64_t>(Tarnwick::Core::TimeTools::GetRelevantSeconds(static_cast<int>(seconds)), 1);
        if (!forced && step == m_Shown) return false;
        m_Shown = step;
        return true;
    }

private:
    int64_t m_Shown = -1;
};

}  // namespace Kelvo::PVP
