#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/EnergyDataRaw.h"

namespace Kelvo {

class Energy;
class EnergyStringConfig;
class PlayerDetailData;
class VipData;

/// The player's energy. The server counts it at a moment (`amount`, with `next` the time of the following point);
/// the model adds the points regenerated since then on the server clock, one a refill interval up to the cap.
/// Packs and rewards may go above the cap, and then nothing regenerates.
class EnergyData : public Tarnwick::Core::DataAccessObject<EnergyData, EnergyDataRaw> {
public:
    static void Describe(Engine::Type<EnergyData>& type) { type.Name("Kelvo::EnergyData"); }
    /// The server's time stamp in seconds.
    using Clock = std::function<double()>;

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule);
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    /// Where the cap of the player's level and the VIP bonuses are read; each gives none before its data exists.
    void SetSources(std::function<Engine::Ref<PlayerDetailData>()> player, std::function<Engine::Ref<VipData>()> vip) {
        m_Player = std::move(player);
        m_Vip = std::move(vip);
    }

    /// The current energy and the signed change.
    Engine::Event<int32_t, int32_t> EnergyChanged;

    int64_t refillSeconds() const;
    int64_t currentTimestamp() const;
    int64_t serverEnergyAtTimestamp() const { return raw().next - refillSeconds(); }
    int32_t timestampEnergy() const;
    int32_t maxEnergyNumber() const;
    int32_t maxTimeAmount() const { return std::max(0, maxEnergyNumber() - raw().amount); }
    int32_t timeAmount() const { return std::clamp(timestampEnergy(), 0, maxTimeAmount()); }
    int32_t energyNumber() const { return raw().amount + timeAmount(); }
    int32_t serverEnergyNumber() const { return raw().amount; }
    bool isFull() const { return energyNumber() >= maxEnergyNumber(); }
    int64_t nextEnergyTimestamp() const;
    int64_t remainingTimeTillNextEnergy() const { return nextEnergyTimestamp() - currentTimestamp(); }
    int64_t remainingTimeTillFullRecharge() const;
    int32_t hardModeMultiplier() const;
    int32_t energyPackEnergyAmount() const;
    int32_t energyWithBonusAmount() const;
    int32_t energyPackCost() const;
    int32_t maxEnergyPackBuys() const;
    int32_t buysRemaining() const { return maxEnergyPackBuys() - raw().buysDoneCount - raw().adWatchedCount; }
    int32_t remainingBuys() const { return hasUnlimitedRecharges() ? -1 : buysRemaining(); }
    std::string buysRemainingString() const;
    int32_t buysToday() const { return raw().buysDoneCount + raw().adWatchedCount; }
    int32_t hardCurrencyBuys() const { return raw().buysDoneCount; }
    int32_t watchedAds() const { return raw().adWatchedCount; }

    bool CanEnterCampaignMission(int32_t requiredEnergy) const { return energyNumber() >= requiredEnergy; }
    bool HasEnoughBuys() const { return hasUnlimitedRecharges() || buysRemaining() > 0; }
    void AddEnergy(int32_t amount);
    /// Spends without checking: callers ask `CanEnterCampaignMission` first.
    void SpendEnergy(int32_t costEnergy);
    /// Counts one pack bought today; the caller spends its price and adds its energy.
    void CountPackBought();
    /// Counts one energy ad watched today; the caller adds its energy.
    void CountAdWatched() { rawData().adWatchedCount += 1; }
    void FireEnergyChanged(int32_t change);
    /// Counts the regenerated points into `amount`, keeping the running refill interval below the cap.
    void UpdateRawData();
    std::string DebugLog(const std::string& startMessage, bool includeTimestamps, bool print) const;

protected:
    void OnLoaded() override;

private:
    void FetchTables();
    int32_t ValueOf(int index) const;
    bool hasUnlimitedRecharges() const;
    Engine::Ref<VipData> vip() const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Energy> m_Energy;
    std::vector<int32_t> m_RefillPrices;
    Clock m_Clock;
    std::function<Engine::Ref<PlayerDetailData>()> m_Player;
    std::function<Engine::Ref<VipData>()> m_Vip;
};

}  // namespace Kelvo
