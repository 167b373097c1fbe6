/*
 * Draws the tasks button in one of two states: a tier with its points, or a countdown when there
 * is no tier to work towards. Read picks the state and gives its text, and both Look and Show call
 * it, so the comparison and the drawing follow the same rules. The look text itself is not taken
 * apart again.
 */
#include "game/social/alliances/gui/activities/AllianceTasksButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksGuiNotification.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceTasksButton);

void AllianceTasksButton::Describe(Engine::Type<AllianceTasksButton>& type) {
    type.Name("Kelvo::AllianceTasksButton")
        .Base<AllianceActivityLook>()
        .Field("m_TierBackground", &AllianceTasksButton::m_TierBackground)
        .Field("m_TierText", &AllianceTasksButton::m_TierText)
        .Field("m_PointsIcon", &AllianceTasksButton::m_PointsIcon)
        .Field("m_PointsText", &AllianceTasksButton::m_PointsText)
        .Field("m_TimeText", &AllianceTasksButton::m_TimeText);
}

void AllianceTasksButton::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> tasks,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Tasks = std::move(tasks.value);
    m_Localization = std::move(localization.value);
}

// Points beyond the requirement are capped: 130 of 100 shows as 100 / 100, and negative points
// show as 0. The inner max keeps the clamp's upper bound from falling below its lower one, which
// std::clamp does not allow.
std::string AllianceTasksButton::PointsText(int64_t points, int32_t required) {
    const int64_t shown = std::clamp<int64_t>(points, 0, std::max(required, 0));
    return "<color=#FFCC6A>" + NumberFormatting::Format(shown) + "</color> / " + NumberFormatting::Format(required);
}

// `reset` is also true while there is no manager or no data; the text is then empty instead of a
// countdown. `tier` falls back to 1 in both cases, so callers can rely on both outputs being set.
std::string AllianceTasksButton::Read(int32_t& tier, bool& reset) const {
    const auto& data = m_Tasks ? m_Tasks->data() : nullptr;
    const auto actual = data ? data->actualTier() : nullptr;
    reset = !actual;
    if (actual) {
        tier = actual->tierNumber();
        return PointsText(data->currentPoints(), actual->requiredPoints());
    }
    tier = 1;
    return data ? Countdown("ID_ResetsInX", data->remainingSeconds()) : std::string();
}

std::string AllianceTasksButton::Look() const {
    int32_t tier = 1;
    bool reset = false;
    std::string look = Read(tier, reset);
    // The tier is part of the look: two tiers of equal points still redraw.
    return std::to_string(tier) + "|" + look;
}

void AllianceTasksButton::Show(const std::string&) {
    int32_t tier = 1;
    bool reset = false;
    const std::string look = Read(tier, reset);
    // Only tier 1 is yellow. The countdown state reports tier 1 as well, so it gets that
    // background too.
    m_TierBackground->SetSprite(tier == 1 ? "kelvo-menu-event-tier-yellow" : "kelvo-menu-event-tier-azure");
    m_TierText->SetText(NumberFormatting::Format(tier));
    m_PointsIcon->SetActive(!reset);
    // The one text from Read goes to the points or to the time, and the other field is emptied so
    // that nothing of the former state remains.
    m_PointsText->SetText(reset ? std::string() : look);
    m_TimeText->SetText(reset ? look : std::string());
}

const std::type_info& AllianceTasksButton::badgeKind() const { return typeid(AllianceTasksGuiNotification); }

}  // namespace Kelvo
