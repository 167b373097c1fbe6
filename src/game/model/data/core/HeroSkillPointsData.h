#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class VipData;

/// The data model of the player's record: the heroes' shared skill points, with their refills and the time of the next
/// point. The server counts the points at a moment; the model adds those regenerated since then on the server clock,
/// one a refill period up to the VIP level's cap.
class HeroSkillPointsData : public Tarnwick::Core::DataAccessObject<HeroSkillPointsData, HeroSkillPointsDataRaw> {
public:
    static void Describe(Engine::Type<HeroSkillPointsData>& type) { type.Name("Kelvo::HeroSkillPointsData"); }
    /// The server's time stamp in seconds.
    using Clock = std::function<double()>;

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule);
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    /// The VIP level that gives the cap and the daily packs; its level changes move the cap.
    void SetVip(Engine::Ref<VipData> vip);
    void Dispose() override;

    /// The change in points; spending reports -1 whatever it spent.
    Engine::Event<int32_t> HeroSkillPointsChanged;
    Engine::Event<> HeroSkillPointsSpend;

    int32_t skillPoints() const;
    bool isFull() const { return skillPoints() >= maxSkillPoints(); }
    int32_t maxSkillPoints() const;
    int64_t remainingTimeTillNextSkillPoint() const;
    int64_t remainingTimeToFullRecharge() const;
    int32_t buysRemaining() const { return dailyPacks() - raw().buysDoneCount - raw().adWatchedCount; }
    bool isUnlimited() const { return dailyPacks() < 0; }
    /// The price of the day's next pack; the last price once the list runs out, nothing for no list.
    int32_t skillPointsPackCost() const;
    bool canWatchAd() const { return raw().adWatchedCount < adRefillLimit(); }

    bool HasSkillPointForUpgrade(int32_t required) const { return skillPoints() >= required; }
    bool HasEnoughBuys() const { return isUnlimited() || buysRemaining() > 0; }
    void SpendSkillPoint(int32_t points);
    void AddSkillPoints(int32_t points);
    void HeroSkillPointsChangedUpdater(int32_t change) { HeroSkillPointsChanged.Raise(change); }
    void CountPackBought() { ++rawData().buysDoneCount; }
    void CountAdWatched() { ++rawData().adWatchedCount; }

protected:
    void OnLoaded() override;

private:
    int64_t now() const;
    int64_t refillSeconds() const;
    int32_t dailyPacks() const;
    int32_t adRefillLimit() const;
    void FetchTables();
    void Rebase();
    void CheckSkillPointsCap(int previousLevel, int currentLevel);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipData> m_Vip;
    Clock m_Clock;
    int32_t m_RefreshMinutes = 0;
    std::vector<int32_t> m_PackPrices;
    int32_t m_PreviousCap = 0;
};

}  // namespace Kelvo
