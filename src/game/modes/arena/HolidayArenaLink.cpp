/*
 * Picks the one live-event cycle the holiday arena is linked to and copies what a screen shows of
 * it. The secondary cycle is tried first and returns early, so the primary one counts only when
 * the secondary gives nothing.
 */
#include "game/modes/arena/HolidayArenaLink.h"

#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/liveops/store/IStoreData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

HolidayArenaLink HolidayArenaLink::Of(const EventCyclesData* cycles) {
    HolidayArenaLink link;
    if (!cycles) return link;
    // The flag alone is not enough: when it is set but no cycle object is there, the primary cycle
    // is used.
    if (cycles->isSecondaryCycleActive() && cycles->secondaryCycle()) {
        const auto& cycle = cycles->secondaryCycle();
        link.connectionType = Connection::Secondary;
        link.store = cycle.As<IStoreData>();
        // A theme without a preset leaves the sprite and text ids empty, yet the connection and
        // the store stay set.
        if (const auto preset = SecondaryEventCycleGui::GetDefinition(cycle->theme())) {
            link.tokenSprite = preset->menuCurrencySpriteName;
            link.tokenNameId = preset->tokenLocalizationId;
            link.storeNameId = preset->storeLocalizationId;
        }
        return link;
    }
    const auto& cycle = cycles->primaryCycle();
    if (!cycle) return link;
    link.connectionType = Connection::Primary;
    link.store = cycle.As<IStoreData>();
    if (const auto preset = FactionGui::GetDefinition(cycle->faction())) {
        link.tokenSprite = preset->iconSpriteName;
        link.tokenNameId = preset->eventTokenLocalizationId;
        link.storeNameId = preset->factionStoreLocalizationId;
    }
    return link;
}

}  // namespace Kelvo
