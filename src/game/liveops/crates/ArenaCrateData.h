#pragma once
#include "game/liveops/crates/CrateData.h"

namespace Kelvo {

/// The arena's crate: it holds the hero cards of the running arena's weapon class, those of its element more likely,
/// and nothing while no arena runs. Its guaranteed hint names the arena's element.
class ArenaCrateData : public CrateData {
public:
    /// What an arena hero of the crate's element adds to its weight.
    static constexpr int32_t kElementWeightBonus = 10;

    ArenaCrateData(CrateServices services, Rows rows, Engine::Ref<CrateConfig> rewardTable,
                   Engine::Ref<PlayerCratesDataRaw> counters);

    /// On sale only while the running arena asks for a weapon class: without one the crate holds nothing.
    bool isVisible() const override;
    Rewards GetRewards(int32_t playerLevel, bool sortThem) const override;
    std::vector<CrateItemsRow> GetItems(int32_t playerLevel) const override;

private:
    std::optional<RunningArena> runningArena() const;
    /// The arena's heroes among the rewards, in their order; copies, so that the bonus weight stays with this list.
    Rewards ArenaHeroes(const Rewards& rewards, const RunningArena& arena) const;
    void HintTheArenaElement();
};

}  // namespace Kelvo
