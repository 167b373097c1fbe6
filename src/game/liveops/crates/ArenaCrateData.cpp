#include "game/liveops/crates/ArenaCrateData.h"

namespace Kelvo {

CrateData::Rewards ArenaCrateData::GetRewards(int32_t playerLevel, bool sortThem) const {
    if (!isArena()) return {};
    return CrateData::GetRewards(playerLevel, sortThem);
}

std::vector<CrateItemsRow> ArenaCrateData::GetItems(int32_t playerLevel) const {
    if (!isArena()) return {};
    return CrateData::GetItems(playerLevel);
}

}  // namespace Kelvo
