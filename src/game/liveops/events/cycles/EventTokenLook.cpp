/*
 * Finds the texts and sprites of an event token in the presets of the event cycles. The currency
 * picks the cycle, the cycle's faction or theme picks the preset, and a missing link anywhere in
 * that chain gives no look at all.
 */
#include "game/liveops/events/cycles/EventTokenLook.h"

#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

std::optional<EventTokenLook> EventTokenLook::Of(CurrencyType type, const EventCycleManager* cycles) {
    const auto& data = cycles ? cycles->data() : nullptr;
    if (!data) return std::nullopt;
    if (type == CurrencyType::PrimaryEventToken && data->primaryCycle()) {
        const auto preset = FactionGui::GetDefinition(data->primaryCycle()->faction());
        if (!preset) return std::nullopt;
        // Filled by position, so the order here must match the struct's fields; the empty last
        // value is tokenSprite.
        return EventTokenLook{preset->eventTokenLocalizationId,
                              preset->notEnoughTitleLocalizationId,
                              preset->notEnoughTextLocalizationId,
                              preset->notEnoughListTitleLocalizationId,
                              preset->iconSpriteName,
                              {}};
    }
    // The object outlives its season, so being active is what counts: outside the season its token
    // has no look.
    if (type == CurrencyType::SecondaryEventToken && data->isSecondaryCycleActive()) {
        const auto preset = SecondaryEventCycleGui::GetDefinition(data->secondaryCycle()->theme());
        if (!preset) return std::nullopt;
        // Here the empty fifth value is factionIcon, and the season's sprite takes the last place.
        return EventTokenLook{preset->tokenLocalizationId,
                              preset->notEnoughLocalizationId,
                              preset->notEnoughDescriptionLocalizationId,
                              preset->notEnoughListTitleLocalizationId,
                              {},
                              preset->menuCurrencySpriteName};
    }
    return std::nullopt;
}

}  // namespace Kelvo
