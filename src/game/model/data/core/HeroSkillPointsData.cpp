/*
 * Works out the current skill points on demand instead of ticking: each query combines the stored
 * record with the VIP cap, the refill period and the present second. Spending and adding first
 * rebase the record with those same inputs, then change the amount, then raise the events. Level
 * changes arrive through the VIP data's events and matter only when the cap differs from the one
 * remembered in `m_PreviousCap`, which attaching VIP data and loading a record also refresh.
 */
#include "game/model/data/core/HeroSkillPointsData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/VipData.h"
#include "game/model/skillpoints/SkillPointsRegeneration.h"
#include "game/model/tables/heroes/HeroSkillPointsConfig.h"
#include "game/model/tables/heroes/HeroSkillPointsStringConfig.h"
#include "game/model/tables/promotions/AdsConfig.h"

namespace Kelvo {

void HeroSkillPointsData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule) {
    m_ConfigurationsModule = std::move(configurationsModule);
    FetchTables();
}

void HeroSkillPointsData::SetVip(Engine::Ref<VipData> vip) {
    // The handlers come off the old VIP data while it can still be reached; once the reference is
    // replaced, nothing here could remove them. An empty reference only detaches, which is how
    // `Dispose` uses it, and the cap then reads 0.
    if (m_Vip) {
        m_Vip->VipLevelUp.RemoveAll(this);
        m_Vip->DebugLevelChanged.RemoveAll(this);
    }
    m_Vip = std::move(vip);
    if (!m_Vip) return;
    m_Vip->VipLevelUp.Add(this, &HeroSkillPointsData::CheckSkillPointsCap);
    m_Vip->DebugLevelChanged.Add(this, &HeroSkillPointsData::CheckSkillPointsCap);
    m_PreviousCap = maxSkillPoints();
}

void HeroSkillPointsData::Dispose() {
    DataAccessObject::Dispose();
    SetVip({});
}

void HeroSkillPointsData::FetchTables() {
    if (!m_ConfigurationsModule) return;
    auto minutes = m_ConfigurationsModule->GetConfig<HeroSkillPointsConfig>("HeroSkillPointsConfig");
    auto minutesRow = minutes ? minutes->GetRow(HeroSkillPointsConfig::Ids::RefreshMinutes) : nullptr;
    // A missing table or row leaves 0 here, which `refillSeconds` turns into a period of 60
    // seconds.
    m_RefreshMinutes = minutesRow ? minutesRow->Value() : 0;
    m_PackPrices.clear();
    auto strings = m_ConfigurationsModule->GetConfig<HeroSkillPointsStringConfig>("HeroSkillPointsStringConfig");
    auto prices = strings ? strings->GetRow(HeroSkillPointsStringConfig::Ids::SkillPointsPrice) : nullptr;
    if (!prices) return;
    try {
        const Engine::Json list = Engine::Json::Parse(prices->Value());
        for (const Engine::Json& price : list.items()) m_PackPrices.push_back(static_cast<int32_t>(price.AsInt()));
    } catch (const std::exception& error) {
        Engine::Log::Error("The skill points' pack prices do not read: {}", error.what());
        // A failure midway leaves the prices read so far, so the list is emptied and the pack cost
        // becomes 0 instead of following part of a table.
        m_PackPrices.clear();
    }
}

void HeroSkillPointsData::OnLoaded() {
    FetchTables();
    // The loaded state sets the baseline, so a later level event reacts only to a cap that moved
    // after this load.
    m_PreviousCap = maxSkillPoints();
}

int64_t HeroSkillPointsData::now() const {
    const double seconds = m_Clock ? m_Clock() : static_cast<double>(Engine::Calendar::gameMilliseconds()) / 1000.0;
    // Rounds down to whole seconds: 12.9 gives 12, so a second counts only once it has fully
    // passed.
    return Engine::CheckedCast<int64_t>(std::floor(seconds));
}

int64_t HeroSkillPointsData::refillSeconds() const {
    // A table without a period above 0 would divide by zero; one minute keeps the counting sound.
    return static_cast<int64_t>(std::max(1, m_RefreshMinutes)) * 60;
}

int32_t HeroSkillPointsData::maxSkillPoints() const { return m_Vip ? m_Vip->skillPoints() : 0; }
int32_t HeroSkillPointsData::dailyPacks() const { return m_Vip ? m_Vip->skillPointsRefill() : 0; }

int32_t HeroSkillPointsData::adRefillLimit() const {
    auto ads = m_ConfigurationsModule ? m_ConfigurationsModule->GetConfig<AdsConfig>("AdsConfig") : nullptr;
    auto row = ads ? ads->GetRow(AdsConfig::Ids::skillPointsAdLimit) : nullptr;
    return row ? Engine::CheckedCast<int32_t>(row->floatValue()) : 0;
}

int32_t HeroSkillPointsData::skillPoints() const {
    return SkillPointsRegeneration(raw(), maxSkillPoints(), refillSeconds(), now()).skillPoints();
}

int64_t HeroSkillPointsData::remainingTimeTillNextSkillPoint() const {
    return SkillPointsRegeneration(raw(), maxSkillPoints(), refillSeconds(), now()).remainingTimeTillNextSkillPoint();
}

int64_t HeroSkillPointsData::remainingTimeToFullRecharge() const {
    return SkillPointsRegeneration(raw(), maxSkillPoints(), refillSeconds(), now()).remainingTimeToFullRecharge();
}

int32_t HeroSkillPointsData::skillPointsPackCost() const {
    if (m_PackPrices.empty()) return 0;
    const auto last = static_cast<int32_t>(m_PackPrices.size()) - 1;
    // The packs already bought today pick the price: with prices 10, 20 and 40, no purchase gives
    // 10, two give 40, and five still give 40 because the index stops at the last entry.
    return m_PackPrices[static_cast<size_t>(std::clamp(raw().buysDoneCount, 0, last))];
}

void HeroSkillPointsData::Rebase() {
    SkillPointsRegeneration::Rebase(rawData(), maxSkillPoints(), refillSeconds(), now());
}

void HeroSkillPointsData::SpendSkillPoint(int32_t points) {
    // Must come before the amount changes, because the regenerated points are derived from the
    // stored amount and time. The balance is not checked here; `HasSkillPointForUpgrade` answers
    // that beforehand.
    Rebase();
    rawData().amount -= points;
    HeroSkillPointsChanged.Raise(-1);
    HeroSkillPointsSpend.Raise();
}

void HeroSkillPointsData::AddSkillPoints(int32_t points) {
    Rebase();
    rawData().amount += points;
    HeroSkillPointsChanged.Raise(points);
}

void HeroSkillPointsData::CheckSkillPointsCap(int, int) {
    const int32_t cap = maxSkillPoints();
    if (cap == m_PreviousCap) return;
    // With 3 points stored, an old cap of 10 and a new cap of 15, an untimed record becomes 10
    // points with its time set to now. A record that already has a time keeps both values.
    if (rawData().next == 0) {
        // A record never given a time counts as full under the old cap: keep those points, where starting the clock
        // alone would drop them to the stored amount, and let the new room regenerate from now.
        rawData().amount = std::max(rawData().amount, m_PreviousCap);
        rawData().next = now();
    }
    m_PreviousCap = cap;
}

}  // namespace Kelvo
