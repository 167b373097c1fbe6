#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"
#include "game/model/tables/store/CrateShopConfig.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// One reward of an opened crate as the reply lists it; `type` 0 normal, 1 guaranteed, 2 bonus.
struct RolledCrateReward {
    Engine::Ref<DatabaseReward> reward;
    int32_t type = 0;
};

/// The server's crates: the rows of a crate type from its own "CrateShopConfig", the free crate's times, the
/// player's counters kept through the days, and the contents rolled from the crate type's reward table.
class CrateRules {
public:
    CrateRules(EndpointCall& call, PlayerCratesDataRaw& counters);

    /// The used rows of the crate type of row `crateId`, the smaller amount first: the one-crate row and the
    /// multiple-crates row. None when no row has the id or the row is beyond the second of its type.
    std::optional<std::vector<CrateShopConfigRow>> RowsOf(int32_t crateId) const;
    CrateDataRaw& Counters(int32_t crateId);
    /// Whether the first row's free crate is due now.
    bool FreeCrateDue(const CrateShopConfigRow& first);
    /// Whether the crate type's free crates are open to the player: a tutorial crate's always, every other one's
    /// once the player has done every tutorial, as the game shows them.
    bool FreeCratesOpen(const CrateShopConfigRow& first) const;
    /// The purchase limit of the first row is not reached.
    bool CanBeBought(const CrateShopConfigRow& first);
    /// The contents of `count` crates of a type for the player's level, the row's guaranteed card, and the bonus
    /// chain's cards when a step completes.
    std::vector<RolledCrateReward> Open(const CrateShopConfigRow& row, const CrateShopConfigRow& first, int32_t count);

    /// Counts the player's midnights since the last request: each passed day adds to the free-crate periods of the
    /// rows that opened one, a period's end starts its free crates again, and the day's ad opens start again.
    static bool StartNewDays(EndpointCall& call, PlayerCratesDataRaw& counters);
    /// Whether a crate of the row's type can hold anything for the player now: an arena crate holds nothing on a day
    /// whose arena asks for no weapon class.
    bool HoldsAnything(const CrateShopConfigRow& row) const;

    /// What an arena hero of the day's element adds to its weight.
    static constexpr int32_t kArenaElementBonus = 10;

private:
    /// One amount of one reward id with its weight among everything a crate can hold.
    struct Chance {
        std::string rewardId;
        int32_t amount = 0;
        int32_t weight = 0;
    };

    std::vector<Chance> Chances(const std::string& type) const;
    /// The heroes of the day's arena class, each with whether it is of the arena's element.
    std::map<std::string, bool> ArenaHeroes() const;
    std::vector<RolledCrateReward> Roll(const std::string& type, int32_t count);
    void AddGuaranteed(const CrateShopConfigRow& row, std::vector<RolledCrateReward>& rewards) const;
    void AddBonus(const CrateShopConfigRow& first, int32_t count, std::vector<RolledCrateReward>& rewards);
    int32_t PlayerLevel() const;

    EndpointCall& m_Call;
    PlayerCratesDataRaw& m_Counters;
    std::vector<CrateShopConfigRow> m_Table;
    Engine::Random m_Random;
};

}  // namespace Kelvo::Local
