/*
 * Holds the player's standing in versus play together with the slots and counters of the versus
 * store. Describe uses each member's own name as its key, so renaming a member and its key
 * together would change the JSON. The class has no methods that update the state.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::PVP {

/// The player's versus state with the versus store.
class PlayerVsPlayerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerDataRaw>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerDataRaw")
            .IgnoreCase()
            .Field("trophies", &PlayerVsPlayerDataRaw::trophies)
            .Field("soloIndex", &PlayerVsPlayerDataRaw::soloIndex)
            .Field("matchMakingDisabled", &PlayerVsPlayerDataRaw::matchMakingDisabled)
            .Field("handicap", &PlayerVsPlayerDataRaw::handicap)
            .Field("usedFromPool", &PlayerVsPlayerDataRaw::usedFromPool)
            .Field("poolResetTimestamp", &PlayerVsPlayerDataRaw::poolResetTimestamp)
            .Field("slots", &PlayerVsPlayerDataRaw::slots)
            .Field("restockCount", &PlayerVsPlayerDataRaw::restockCount)
            .Field("adCount", &PlayerVsPlayerDataRaw::adCount)
            .Field("shown", &PlayerVsPlayerDataRaw::shown)
            .Field("played", &PlayerVsPlayerDataRaw::played);
    }

    int32_t trophies = 0;
    int32_t soloIndex = 0;
    bool matchMakingDisabled = false;
    int32_t handicap = 0;
    // This count and the reset time after it are independent members: passing poolResetTimestamp
    // does not clear the count by itself.
    int32_t usedFromPool = 0;
    int64_t poolResetTimestamp = 0;
    // The slots hold the multiplayer store's own item class, not the ArenaStoreItemRaw of the
    // arena store, so the two lists cannot be exchanged although the counters below have the same
    // names.
    std::vector<Engine::Ref<PVP::MultiplayerStoreItemRaw>> slots;
    int32_t restockCount = 0;
    int32_t adCount = 0;
    bool shown = false;
    bool played = false;
};

}  // namespace Kelvo::PVP
