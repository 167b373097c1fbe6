#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/exchange/SpinSector.h"
#include "game/model/records/store/ExchangeDataRaw.h"
#include "game/model/tables/store/SpinsConstantsConfig.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class ExchangeGoldAction;
class GameReward;
class GameRewardParsing;
class ServerTime;
class SpinsConfig;
class SpinsConfigRow;
class VipData;
class Wallet;

/// The spin wheel's model over the player's record: the day's paid spins with their rising gold price under the
/// VIP level's daily cap, the free spin that comes back a while after the last one, the ten sectors of the next
/// spin, and the spin itself, whose prize the server decides. The day's first spin can be doubled by an ad.
class ExchangeData : public Tarnwick::Core::DataAccessObject<ExchangeData, ExchangeDataRaw> {
public:
    static void Describe(Engine::Type<ExchangeData>& type) { type.Name("Kelvo::ExchangeData"); }

    static constexpr int32_t SECTOR_COUNT = 10;
    static constexpr float MAX_PROBABILITY = 0.25f;

    struct Services {
        Engine::Ref<Wallet> wallet;
        std::function<Engine::Ref<VipData>()> vip;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
        Engine::Ref<ServerTime> clock;
        Engine::Ref<AdvertisementManager> ads;
        Engine::Ref<GameRewardParsing> rewardParsing;
        /// Reports a paid spin's price for the feature-use analytics.
        std::function<void(int32_t price)> reportSpin;
        /// The prize raise of the running wheel bonus sale of that id; 1 when it does not run.
        std::function<float(const std::string& saleId)> bonusModifier;
    };
    void SetServices(Services services);
    void Dispose() override;

    int32_t spinsToday() const { return raw().spins; }
    int32_t GetSpinPrice(int32_t spinIndex) const;
    int32_t spinCost() const { return GetSpinPrice(raw().spins); }
    int32_t previousSpinCost() const { return GetSpinPrice(std::max(0, raw().spins - 1)); }
    int32_t maxSpins() const;
    bool CanSpin() const;
    int32_t NextLevelCanSpin() const;
    int32_t timeTillMidnight() const;
    Engine::DateTime freeSpinTime() const;
    bool isOldFreeSpin() const;
    int32_t freeSpinsToday() const { return isOldFreeSpin() ? 0 : raw().freeSpins; }
    int32_t maxFreeSpins() const { return Constant(SpinsConstantsConfigIds::maxFreeSpins); }
    bool hasUsedAllFreeSpinsForToday() const { return freeSpinsToday() >= maxFreeSpins(); }
    int32_t configSecondsTillNext() const { return Constant(SpinsConstantsConfigIds::freeSpinAfterEachMinutes) * 60; }
    Engine::DateTime nextFreeSpinTime() const;
    bool canBeFreeSpin() const;
    int32_t secondsTillNextFreeSpin() const;
    bool canAdBePlayed() const;
    int32_t commonWeight() const { return Constant(SpinsConstantsConfigIds::commonWeight); }
    int32_t rareWeight() const { return Constant(SpinsConstantsConfigIds::rareWeight); }
    int32_t epicWeight() const { return Constant(SpinsConstantsConfigIds::epicWeight); }
    int32_t legendaryWeight() const { return Constant(SpinsConstantsConfigIds::legendaryWeight); }

    bool spinning() const { return m_Spinning; }
    bool claiming() const { return m_Claiming; }
    void SetClaiming(bool claiming) { m_Claiming = claiming; }
    int32_t softReward() const { return m_SoftReward; }
    /// The last spin's prize as the reward dialog presents it; the server paid it with its reply, and the device
    /// adds it once, whoever claims it first.
    const Engine::Ref<GameReward>& prize() const { return m_Prize; }
    /// Adds the last prize to the wallet unless that was done: what the dialog's claim would add.
    void ClaimPrizeLocally();
    ExchangeRarity rewardRarity() const { return m_RewardRarity; }

    /// The ten sectors of the wheel for the next spin, in wheel order; their chances add up to 1.
    std::vector<SpinSector> GetSectors() const;
    int32_t GetWeightSum(const SpinsConfigRow& row) const;
    /// Whether a rarity the current spin's row lacks comes on a later row, and after how many spins.
    bool AnyHint(int32_t& spinAmount, ExchangeRarity& rarity) const;
    /// The rarity of a prize of the spin's row; `raise` is the wheel bonus sale's raise the server gave the prize.
    ExchangeRarity GetRarity(int32_t spinIndex, int32_t reward, float raise = 1.f) const;

    /// A paid spin at `price` gold; the caller checked `CanSpin` and the wallet.
    void Spin(int32_t price, const std::optional<std::string>& discountSaleId,
              const std::optional<std::string>& bonusSaleId);
    /// The free spin; the caller checked `canBeFreeSpin`.
    void FreeSpin();
    /// Shows the ad that doubles the last prize.
    void WatchAd();

    /// A spin's prize arrived; the handler credits it and clears `claiming`.
    Engine::Event<> ReceivedReward;
    /// The server refused a spin, or its retry was given up; nothing was won.
    Engine::Event<> SpinFailed;
    /// The doubling ad closed: the doubled reward, or none when the ad gave nothing.
    Engine::Event<Engine::Ref<GameReward>> AdWatched;

protected:
    void OnLoaded() override;

private:
    int32_t Constant(SpinsConstantsConfigIds id) const;
    std::vector<int32_t> PriceList() const;
    Engine::Ref<SpinsConfigRow> RowAt(int32_t spinIndex) const;
    void FetchTables();
    Engine::Task<> SendSpin(Engine::Ref<ExchangeGoldAction> action, bool free);
    void OnServerResponse(int32_t reward, bool wasFreeSpin);
    void OnAdClosed(const std::string& placement, bool earnedReward);
    int64_t nowStamp() const;

    Services m_Services;
    Engine::Ref<SpinsConfig> m_Spins;
    Engine::Ref<SpinsConstantsConfig> m_Constants;
    bool m_Spinning = false;
    /// The raise of the bonus sale the spin in flight named.
    float m_PrizeRaise = 1.f;
    bool m_Claiming = false;
    bool m_Disposed = false;
    int32_t m_SoftReward = 0;
    Engine::Ref<GameReward> m_Prize;
    ExchangeRarity m_RewardRarity = ExchangeRarity::Common;
};

}  // namespace Kelvo
