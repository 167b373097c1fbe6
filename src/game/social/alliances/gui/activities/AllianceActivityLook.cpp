#include "game/social/alliances/gui/activities/AllianceActivityLook.h"

#include <algorithm>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

std::string AllianceActivityLook::Countdown(const char* textId, int32_t seconds) const {
    if (!m_Localization) return {};
    const int32_t left = std::max(seconds, 0);
    const int step = Tarnwick::Core::TimeTools::GetRelevantSeconds(left);
    return m_Localization->LocalizeFormat(
        textId, {Tarnwick::Core::NumberFormatting::FormatTime(step > 1 ? left / step * step : left, *m_Localization)});
}

void AllianceActivityLook::Update() {
    std::string look = Look();
    if (look == m_Shown) return;
    m_Shown = std::move(look);
    Show(m_Shown);
}

}  // namespace Kelvo
