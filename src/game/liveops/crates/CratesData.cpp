/*
 * Groups the shop table by crate type and has the factory make one crate object for each type at
 * every load. OnLoaded first ensures counters for the rows, then passes the factory each type's
 * rows, its reward table and the player's record. Crate lookups search the objects made then,
 * while counter lookups go straight to the record.
 */
#include "game/liveops/crates/CratesData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/model/tables/store/CrateConfig.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

KELVO_REGISTER(CratesData);

void CratesData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // Clearing comes before the checks, so a load that stops early leaves no crates of the
    // previous one behind.
    m_Crates.clear();
    if (!m_ConfigurationsModule || !m_CratesFactory) return;
    const auto table = m_ConfigurationsModule->GetConfig<CrateShopConfig>("CrateShopConfig");
    if (!table) return;
    EnsureCounters(table->rows);
    std::vector<std::string> types;
    // Types keep the order of their first row in the table, which also settles the order of crates
    // with equal sorting numbers in GetCrates.
    for (const auto& row : table->rows)
        if (std::find(types.begin(), types.end(), row->CrateType()) == types.end()) types.push_back(row->CrateType());
    for (const std::string& type : types) {
        CrateData::Rows rows;
        for (const auto& row : table->rows)
            if (row->CrateType() == type) rows.push_back(row);
        // The crate type doubles as the name of its reward table.
        auto rewards = m_ConfigurationsModule->GetConfig<CrateConfig>(type);
        // A missing table is logged but does not stop the crate from being made;
        // CrateData::BuildItems accepts a null table.
        if (!rewards) Engine::Log::Error("Client is missing config {} for crates", type);
        m_Crates.push_back(m_CratesFactory->CreateData(type, std::move(rows), std::move(rewards), m_RawData));
    }
}

void CratesData::EnsureCounters(const std::vector<Engine::Ref<CrateShopConfigRow>>& rows) {
    for (const auto& row : rows) {
        // The key is the row id as decimal text, the same form CrateData::Counters uses. Counters
        // that came with the load are left alone.
        Engine::Ref<CrateDataRaw>& counters = rawData().crates[std::to_string(row->Id())];
        if (!counters) counters = Engine::New<CrateDataRaw>();
    }
}

std::vector<Engine::Ref<CrateData>> CratesData::GetCrates(bool skipHeroCrate) const {
    std::vector<Engine::Ref<CrateData>> listed;
    for (const auto& crate : m_Crates)
        if ((!skipHeroCrate || crate->type() != HERO_CRATE) && crate->isVisible() && crate->canBeBought())
            listed.push_back(crate);
    // A crate without a preset sorts as 0.
    const auto sorting = [](const Engine::Ref<CrateData>& crate) {
        return crate->crateType() ? crate->crateType()->sortingNumber : 0;
    };
    Engine::StableSort(listed.begin(), listed.end(),
                       [&](const auto& a, const auto& b) { return sorting(a) < sorting(b); });
    return listed;
}

Engine::Ref<CrateData> CratesData::GetCrate(const std::string& crateId) const {
    for (const auto& crate : m_Crates)
        if (crate->type() == crateId) return crate;
    return {};
}

Engine::Ref<CrateDataRaw> CratesData::GetServerDataFor(int32_t crateId) const {
    // A find is used here instead of the index operator, so asking about an unknown id adds no
    // entry to the record.
    const auto found = raw().crates.find(std::to_string(crateId));
    return found == raw().crates.end() ? nullptr : found->second;
}

Engine::Ref<BonusRewardCrateDataRaw> CratesData::GetBonusServerDataFor(const std::string& crateType) const {
    const auto found = raw().bonus.find(crateType);
    return found == raw().bonus.end() ? nullptr : found->second;
}

int32_t CratesData::GetCrateWatchedAd(const std::string& crateId) const {
    const auto found = raw().crateWatchedAd.find(crateId);
    return found == raw().crateWatchedAd.end() ? 0 : found->second;
}

// A crate without an entry starts from 0, so its first advert brings the count to 1.
void CratesData::UpdateCrateAdWatched(const std::string& crateId) { rawData().crateWatchedAd[crateId] += 1; }

}  // namespace Kelvo
