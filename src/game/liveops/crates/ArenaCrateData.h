#pragma once
#include "game/liveops/crates/CrateData.h"

namespace Kelvo {

/// The arena's crate: it holds the heroes of the running arena's weapon class, those of its element more likely,
/// and nothing while no arena runs.
class ArenaCrateData : public CrateData {
public:
    using CrateData::CrateData;

    Rewards GetRewards(int32_t playerLevel, bool sortThem) const override;
    std::vector<CrateItemsRow> GetItems(int32_t playerLevel) const override;

private:
    /// TODO(arena): true while an arena runs, once the arena's data tells its element and weapon class; the crate
    /// then keeps the hero cards of that class and adds 10 to the weight of those of its element.
    bool isArena() const { return false; }
};

}  // namespace Kelvo
