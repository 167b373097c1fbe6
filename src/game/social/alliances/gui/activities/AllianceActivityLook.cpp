/*
 * Redraws an alliance activity button only when a text summing up its look changes. Each frame the
 * badge dot is set first, then the derived class's look text is compared with the last one drawn.
 */
#include "game/social/alliances/gui/activities/AllianceActivityLook.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/badges/GuiNotificationManager.h"

namespace Kelvo {

KELVO_REGISTER(AllianceActivityLook);

void AllianceActivityLook::Describe(Engine::Type<AllianceActivityLook>& type) {
    type.Name("Kelvo::AllianceActivityLook").Base<Engine::Component>().Field("m_Badge", &AllianceActivityLook::m_Badge);
}

// Negative time counts as zero. The seconds are cut down to a whole step: with a step of 60, 3725
// becomes 3720, so the text stays equal for a minute.
std::string AllianceActivityLook::Countdown(const char* textId, int32_t seconds) const {
    if (!m_Localization) return {};
    const int32_t left = std::max(seconds, 0);
    const int step = Tarnwick::Core::TimeTools::GetRelevantSeconds(left);
    return m_Localization->LocalizeFormat(
        textId, {Tarnwick::Core::NumberFormatting::FormatTime(step > 1 ? left / step * step : left, *m_Localization)});
}

void AllianceActivityLook::Update() {
    ShowBadge();
    std::string look = Look();
    if (look == m_Shown) return;
    m_Shown = std::move(look);
    Show(m_Shown);
}

void AllianceActivityLook::ShowBadge() {
    if (m_Badge) m_Badge->SetActive(m_Notifications && m_Notifications->HasNotification(&badgeKind()));
}

}  // namespace Kelvo
