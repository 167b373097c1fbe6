/*
 * Builds one crate type from its shop rows and answers what it holds, when it is free and how its
 * bonus chain advances. The constructor sorts the rows, then derives the items, the currencies and
 * the bonus state. Purchase and free-crate questions combine the first row with the player's
 * counters, while reward questions filter the items built at construction. UpdateBonusData moves
 * the chain forward and has the bonus heroes refilled when a step completes.
 */
#include "game/liveops/crates/CrateData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
#include "engine/data/JsonSerializer.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/store/CrateItemConfigData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/store/CrateConfig.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

KELVO_REGISTER(BonusRewardConfigCrateData);

namespace {

constexpr int64_t kDay = 86400;

template <class T>
std::vector<T> JsonList(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<T>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

// The text is taken by value because it is lowered in place, so the match ignores case.
bool ContainsTutorial(std::string type) {
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type.find("tutorial") != std::string::npos;
}

}  // namespace

std::string CrateServices::Localize(const std::string& id) const {
    return localization ? localization->Localize(id) : id;
}

CrateData::CrateData(CrateServices services, Rows rows, Engine::Ref<CrateConfig> rewardTable,
                     Engine::Ref<PlayerCratesDataRaw> counters)
    : m_Services(std::move(services)), m_ConfigRows(std::move(rows)), m_Counters(std::move(counters)) {
    // The row with the smallest amount has to come first: the code below and Row() take the front
    // as the one-crate row and index 1 as the multiple one. At least one row is required, since
    // type() reads the front unchecked.
    Engine::StableSort(m_ConfigRows.begin(), m_ConfigRows.end(),
                       [](const auto& a, const auto& b) { return a->Amount() < b->Amount(); });
    m_CrateType = CrateTypeGui::GetPreset(type());
    BuildItems(rewardTable.get());
    m_CrateCurrencyOne = Engine::New<CrateCurrency>(*m_ConfigRows.front(), m_Services.wallet);
    if (hasMultipleConfigRows())
        m_CrateCurrencyMultiple = Engine::New<CrateCurrency>(*m_ConfigRows[1], m_Services.wallet);

    const auto bonus = m_Counters->bonus.find(type());
    if (bonus != m_Counters->bonus.end()) m_ServerDataForBonus = bonus->second;
    m_BonusRewardConfigData = JsonList<Engine::Ref<BonusRewardConfigCrateData>>(m_ConfigRows.front()->BonusCrate());
    std::erase(m_BonusRewardConfigData, nullptr);
    // A player without a stored record starts at the first step with no progress; a stored record
    // is kept as it is.
    if (!m_ServerDataForBonus && !m_BonusRewardConfigData.empty()) StartBonusStep(0, 0);
    RefillBonusHeroes().Forget();
    m_HasBonusReward = static_cast<bool>(m_ServerDataForBonus);
}

void CrateData::BuildItems(const CrateConfig* table) {
    // Without a reward table or a parser the crate is still usable, but its reward lists are
    // empty.
    if (!table || !m_Services.rewardParsing) return;
    for (const auto& row : table->rows) {
        CrateItemsRow items;
        items.playerLevel = row->teamLevel();
        for (const auto& item : JsonList<Engine::Ref<CrateItemConfigData>>(row->items())) {
            // The JSON list may contain null entries, which carry nothing to parse.
            if (!item) continue;
            for (auto& reward : m_Services.rewardParsing->ParseCrateConfigRow(*item))
                items.rewards.push_back(std::move(reward));
        }
        GameRewardParsing::Sort(items.rewards, GameRewardParsing::SortPossibilityRewards);
        m_Items.push_back(std::move(items));
    }
}

const std::string& CrateData::type() const { return m_ConfigRows.front()->CrateType(); }

const CrateShopConfigRow& CrateData::Row(int32_t row) const {
    return row == 2 && hasMultipleConfigRows() ? *m_ConfigRows[1] : *m_ConfigRows.front();
}

CrateDataRaw& CrateData::Counters(int32_t row) const {
    // The lookup inserts a missing entry, so even a read through a const method can add to the
    // shared player record. Rows are told apart by id alone.
    Engine::Ref<CrateDataRaw>& counters = m_Counters->crates[std::to_string(GetCrateId(row))];
    if (!counters) counters = Engine::New<CrateDataRaw>();
    return *counters;
}

bool CrateData::canBeBought() const {
    const int32_t maxBuys = Row(1).MaxBuys();
    // A negative limit means unlimited and 0 means never. With a limit of 3, a third purchase is
    // allowed at 2 buys and a fourth is refused at 3.
    return maxBuys < 0 || Counters(1).buys < maxBuys;
}

bool CrateData::CanBeBoughtAgain() const {
    const int32_t maxBuys = Row(1).MaxBuys();
    const bool tutorials = !m_Services.allTutorialsComplete || m_Services.allTutorialsComplete();
    // The purchase limit has the same bound as in canBeBought; what differs is the tutorial
    // condition, which counts as met when no callback is set.
    return tutorials && (maxBuys < 0 || maxBuys >= Counters(1).buys + 1);
}

bool CrateData::hasFreeCrate() const {
    // A tutorial crate is open before the tutorials are complete, as the player may need it to
    // complete them.
    const bool open = !m_Services.allTutorialsComplete || m_Services.allTutorialsComplete() || ContainsTutorial(type());
    return Row(1).FreeCrates() > 0 && canBeBought() && open;
}

double CrateData::NextFreeCrateTime() const {
    const CrateShopConfigRow& row = Row(1);
    const CrateDataRaw& counters = Counters(1);
    const double afterCooldown = static_cast<double>(counters.lastFreeCrateClaimTime + row.FreeCrateCooldown());
    // While free crates are left in the current period, only the cooldown since the last claim
    // matters.
    if (counters.freeCrateBuysCount < row.FreeCrates()) return afterCooldown;
    const int64_t midnight = m_Services.nextMidnight ? m_Services.nextMidnight() : 0;
    // The next midnight counts as one of the reset days, hence the - 1. With a reset of 3 and 1
    // midnight passed, one more day is added to the next midnight. An overdue reset is held at 0
    // days, so it never falls before that midnight.
    const int64_t days = std::max<int64_t>(0, int64_t{row.FreeCrateReset()} - counters.midnights - 1);
    // The later of the two times wins, so a long cooldown can outlast the reset.
    return std::max(static_cast<double>(midnight + days * kDay), afterCooldown);
}

int64_t CrateData::timeTillNextCrate() const {
    const double now = m_Services.now ? m_Services.now() : 0;
    // The fraction is cut towards zero: 0.9 seconds left gives 0, which hasNotification already
    // takes as ready.
    return static_cast<int64_t>(std::trunc(NextFreeCrateTime() - now));
}

std::string CrateData::description() const {
    return m_CrateType ? m_Services.Localize(m_CrateType->descriptionLocalizationId()) : std::string();
}

CrateData::Rewards CrateData::GetRewards(int32_t playerLevel, bool sortThem) const {
    Rewards rewards;
    // accessibleRewards returns a fresh vector of references, so moving out of it leaves m_Items
    // intact. Each row is already sorted, but joined rows are in order only after the sort below.
    for (const CrateItemsRow& row : m_Items)
        if (row.playerLevel <= playerLevel)
            for (auto& reward : row.accessibleRewards()) rewards.push_back(std::move(reward));
    if (sortThem) GameRewardParsing::Sort(rewards, GameRewardParsing::SortPossibilityRewards);
    return rewards;
}

std::vector<CrateItemsRow> CrateData::GetItems(int32_t playerLevel) const {
    std::vector<CrateItemsRow> shown;
    for (const CrateItemsRow& row : m_Items) {
        // A locked row is passed on whole, without the accessibility filter that open rows go
        // through.
        if (row.playerLevel > playerLevel) {
            shown.push_back(row);
        } else if (shown.empty()) {
            // The first open row becomes the front and gives the merged row its level. This relies
            // on rows in rising level order: for a player of level 5, rows of 1, 3 and 8 give one
            // row of level 1 with the rewards of both open rows, then the row of 8.
            shown.push_back(CrateItemsRow{row.playerLevel, row.accessibleRewards()});
        } else {
            for (auto& reward : row.accessibleRewards()) shown.front().rewards.push_back(std::move(reward));
            GameRewardParsing::Sort(shown.front().rewards, GameRewardParsing::SortPossibilityRewards);
        }
    }
    return shown;
}

bool CrateData::ContainCardReward(const std::string& cardId, int32_t playerLevel) const {
    for (const auto& reward : GetRewards(playerLevel, false))
        if (reward.As<GameRewardCard>() && reward->param() == cardId) return true;
    return false;
}

bool CrateData::ContainsReward(const GameReward& specificReward, int32_t playerLevel) const {
    for (const auto& reward : GetRewards(playerLevel, false))
        if (specificReward.IsSameType(*reward)) return true;
    return false;
}

int32_t CrateData::GetCrateId(int32_t row) const { return Row(row).Id(); }
int32_t CrateData::GetCrateCount(int32_t row) const { return Row(row).Amount(); }
int32_t CrateData::GetAdCrateLimit(int32_t row) const { return Row(row).AdCrate(); }
int32_t CrateData::GetAdCrateAmount(int32_t row) const { return Row(row).AdCrateAmount(); }

const Engine::Ref<CrateCurrency>& CrateData::GetCrateCurrency(int32_t row) const {
    return row == 2 && m_CrateCurrencyMultiple ? m_CrateCurrencyMultiple : m_CrateCurrencyOne;
}

// Makes a new record instead of editing the old one, so a reference taken earlier from
// serverDataForBonus keeps showing the previous step. The index must lie within
// m_BonusRewardConfigData.
void CrateData::StartBonusStep(size_t index, int32_t progress) {
    const BonusRewardConfigCrateData& step = *m_BonusRewardConfigData[index];
    auto record = Engine::New<BonusRewardCrateDataRaw>();
    record->bonusIndex = static_cast<int32_t>(index);
    record->bonusProgress = progress;
    record->bonusRequired = step.cratesToGet;
    record->bonusAmount = step.amount;
    record->bonusHeroes = step.heroIds;
    m_ServerDataForBonus = std::move(record);
}

bool CrateData::UpdateBonusData(int32_t boughtCrates) {
    if (!m_ServerDataForBonus) {
        // No record and no configured steps means that this crate type has no bonus chain.
        if (m_BonusRewardConfigData.empty()) return false;
        Engine::Log::Warning("CrateData Should not happen as during data load these data should be created.");
        StartBonusStep(0, boughtCrates);
        RefillBonusHeroes().Forget();
        m_HasBonusReward = true;
        return false;
    }
    // Crates left over from one step count towards the next. With steps of 5 and 10 crates,
    // progress 4 on the first and 12 bought, the count is 16: the first step takes 5, the second
    // takes 10, and the chain is back at the first step with progress 1.
    int32_t count = boughtCrates + m_ServerDataForBonus->bonusProgress;
    bool completed = false;
    while (count >= m_ServerDataForBonus->bonusRequired) {
        // A stored record can outlast the configured chain. With no next step to start, it is
        // dropped, and the return avoids writing progress through the emptied reference.
        if (m_BonusRewardConfigData.empty()) {
            m_ServerDataForBonus.Reset();
            m_HasBonusReward = false;
            return completed;
        }
        // A step that needs no crates would complete for ever.
        if (m_ServerDataForBonus->bonusRequired <= 0) break;
        count -= m_ServerDataForBonus->bonusRequired;
        // A negative stored index is treated as the first step, and the remainder leads from the
        // last step back to the first.
        const size_t next =
            (static_cast<size_t>(std::max(0, m_ServerDataForBonus->bonusIndex)) + 1) % m_BonusRewardConfigData.size();
        StartBonusStep(next, count);
        completed = true;
    }
    m_ServerDataForBonus->bonusProgress = count;
    if (completed) RefillBonusHeroes().Forget();
    return completed;
}

// Callers do not wait for this task, so the hero list can stay empty until the roster has created
// its heroes.
Engine::Task<> CrateData::RefillBonusHeroes() {
    m_BonusRewardHeroes.clear();
    if (!m_ServerDataForBonus || m_ServerDataForBonus->bonusHeroes.empty() || !m_Services.heroManager) co_return;
    auto roster = m_Services.heroManager;
    co_await roster->waitForHeroesCreation();
    // UpdateBonusData may have replaced or dropped the record during the wait, so it is checked
    // again and the ids are read from the current one.
    if (!m_ServerDataForBonus) co_return;
    // Two refills can be waiting at once. Clearing again here keeps the later one from appending
    // to the heroes of the earlier one.
    m_BonusRewardHeroes.clear();
    // Ids that the roster does not know are skipped, so the list can be shorter than bonusHeroes.
    for (const std::string& id : m_ServerDataForBonus->bonusHeroes)
        if (auto hero = roster->GetHero(id)) m_BonusRewardHeroes.push_back(std::move(hero));
}

}  // namespace Kelvo
