/*
 * Extends the framework's membership record with the game's own data: level and icon, counters,
 * store slots, and references to the player's titans and tasks. Describe names the framework class
 * as its base and then adds the keys of this class, so one record covers both layers.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/alliance/AllianceRecords.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::Alliances {

/// The player's alliance membership with the alliance store, titans and tasks.
class KelvoAlliancePlayerDataRaw : public Tarnwick::Core::AlliancePlayerDataRaw {
public:
    static void Describe(Engine::Type<KelvoAlliancePlayerDataRaw>& type) {
        // The key "playerLevel" fills playerLevelIndex, whose value starts at 0: a 4 here stands
        // for the fifth level, and display code has to add one.
        type.Name("Kelvo::Alliances::KelvoAlliancePlayerDataRaw")
            .Base<Tarnwick::Core::AlliancePlayerDataRaw>()
            .IgnoreCase()
            .Field("playerLevel", &KelvoAlliancePlayerDataRaw::playerLevelIndex)
            .Field("iconHeroId", &KelvoAlliancePlayerDataRaw::iconHeroId)
            .Field("playerVIPLevel", &KelvoAlliancePlayerDataRaw::playerVIPLevel)
            .Field("restockCount", &KelvoAlliancePlayerDataRaw::restockCount)
            .Field("adCount", &KelvoAlliancePlayerDataRaw::adCount)
            .Field("shown", &KelvoAlliancePlayerDataRaw::shown)
            .Field("slots", &KelvoAlliancePlayerDataRaw::slots)
            .Field("powerFightPoints", &KelvoAlliancePlayerDataRaw::powerFightPoints)
            .Field("titansData", &KelvoAlliancePlayerDataRaw::titansData)
            .Field("tasksData", &KelvoAlliancePlayerDataRaw::tasksData);
    }

    /// Player level, 0-based.

    int32_t playerLevelIndex = 0;
    std::string iconHeroId;
    int32_t playerVIPLevel = 0;
    int32_t restockCount = 0;
    int32_t adCount = 0;
    bool shown = false;
    std::vector<Engine::Ref<Alliances::AllianceStoreItemRaw>> slots;
    int32_t powerFightPoints = 0;
    // Holds the player's own side of the titan fights; the alliance's side is in TitansDataRaw.
    // Both this and tasksData start empty, so check them before use.
    Engine::Ref<Alliances::PlayerTitansDataRaw> titansData;
    Engine::Ref<Alliances::PlayerAllianceTasksDataRaw> tasksData;
};

}  // namespace Kelvo::Alliances
