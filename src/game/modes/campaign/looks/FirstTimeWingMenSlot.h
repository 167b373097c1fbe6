/*
 * Holds a list of mission ids with the wing-men kind that replaces the usual one, and looks them
 * up by a plain scan. Callers ask `HasOverride` first and `GetOverride` second, as the latter's
 * answer alone can't tell a missing entry from one set to `None`.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// Missions whose first Normal play takes other wing men than their row names.
class FirstTimeWingMenSlot : public Engine::DataAsset {
public:
    /// One mission's wing-men kinds for its first play.
    class SlotOverrides : public Engine::Object {
    public:
        static void Describe(Engine::Type<SlotOverrides>& type) {
            type.Name("Kelvo::FirstTimeWingMenSlot::SlotOverrides")
                .Field("missionId", &SlotOverrides::missionId)
                .Field("wingMenSetting", &SlotOverrides::wingMenSetting);
        }

        int32_t missionId = 0;
        WeaponType wingMenSetting = WeaponType::None;
    };

    static void Describe(Engine::Type<FirstTimeWingMenSlot>& type) {
        type.Name("Kelvo::FirstTimeWingMenSlot")
            .Base<Engine::DataAsset>()
            .Owned("slotOverrides", &FirstTimeWingMenSlot::slotOverrides);
    }

    bool HasOverride(int32_t missionId) const {
        // Null entries are skipped. With two entries for the same mission, this scan and the one
        // in `GetOverride` both stop at the first, so they agree.
        for (const auto& entry : slotOverrides)
            if (entry && entry->missionId == missionId) return true;
        return false;
    }
    /// Asked only after `HasOverride`.
    WeaponType GetOverride(int32_t missionId) const {
        for (const auto& entry : slotOverrides)
            if (entry && entry->missionId == missionId) return entry->wingMenSetting;
        // Reached when no entry matches; an entry whose setting is `None` gives the same value.
        return WeaponType::None;
    }

    std::vector<Engine::Ref<SlotOverrides>> slotOverrides;
};

}  // namespace Kelvo
