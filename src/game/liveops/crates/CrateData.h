#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/liveops/crates/CrateCurrency.h"
#include "game/liveops/crates/CrateItemsRow.h"
#include "game/liveops/crates/CrateServices.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

class CrateConfig;
class CrateShopConfigRow;
class Hero;
namespace DataPresets {
class CrateTypePreset;
}

/// One step of a crate type's bonus chain: after `cratesToGet` opened crates, `amount` hero cards of `heroIds`.
class BonusRewardConfigCrateData : public Engine::Object {
public:
    static void Describe(Engine::Type<BonusRewardConfigCrateData>& type) {
        type.Name("Kelvo::BonusRewardConfigCrateData")
            .Field("cratesToGet", &BonusRewardConfigCrateData::cratesToGet)
            .Field("amount", &BonusRewardConfigCrateData::amount)
            .Field("heroIds", &BonusRewardConfigCrateData::heroIds);
    }
    int32_t cratesToGet = 0;
    int32_t amount = 0;
    std::vector<std::string> heroIds;
};

/// One crate type of the shop: its one-crate and multiple-crates rows with their prices, what it can hold by player
/// level, its free crates and its bonus chain. The counters are the player's record, shared with the crates data,
/// so a local change shows at once and the next load replaces it.
class CrateData : public Engine::Object {
public:
    using Rows = std::vector<Engine::Ref<CrateShopConfigRow>>;
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    CrateData(CrateServices services, Rows rows, Engine::Ref<CrateConfig> rewardTable,
              Engine::Ref<PlayerCratesDataRaw> counters);

    const Engine::Ref<DataPresets::CrateTypePreset>& crateType() const { return m_CrateType; }
    const std::string& type() const;
    bool hasMultipleConfigRows() const { return m_ConfigRows.size() > 1; }
    bool canBeBought() const;
    bool hasFreeCrate() const;
    /// Whole seconds until the next free crate; zero or less when one is ready.
    int64_t timeTillNextCrate() const;
    bool hasNotification() const { return hasFreeCrate() && timeTillNextCrate() < 1; }

    virtual bool isVisible() const { return true; }
    virtual int64_t expiresIn() const { return 0; }
    virtual std::string description() const;
    /// What a player of the level can get, from every row up to the level.
    virtual Rewards GetRewards(int32_t playerLevel, bool sortThem) const;
    /// One merged row of what the level opens, then each locked row with its level.
    virtual std::vector<CrateItemsRow> GetItems(int32_t playerLevel) const;

    bool ContainCardReward(const std::string& cardId, int32_t playerLevel) const;
    bool ContainsReward(const GameReward& specificReward, int32_t playerLevel) const;
    bool CanBeBoughtAgain() const;

    /// Row 2 is the multiple-crates row when the type has one; any other number is the first row.
    int32_t GetCrateId(int32_t row) const;
    int32_t GetCrateCount(int32_t row) const;
    const Engine::Ref<CrateCurrency>& GetCrateCurrency(int32_t row) const;
    int32_t GetAdCrateLimit(int32_t row) const;
    int32_t GetAdCrateAmount(int32_t row) const;
    /// The counters of a row; made when the load did not.
    CrateDataRaw& Counters(int32_t row) const;

    /// Adds opened crates to the bonus chain; true when at least one step completed.
    bool UpdateBonusData(int32_t boughtCrates);
    bool hasBonusReward() const { return m_HasBonusReward; }
    const Engine::Ref<BonusRewardCrateDataRaw>& serverDataForBonus() const { return m_ServerDataForBonus; }
    const std::vector<Engine::Ref<BonusRewardConfigCrateData>>& bonusRewardConfigData() const {
        return m_BonusRewardConfigData;
    }
    const std::vector<Engine::Ref<Hero>>& bonusRewardHeroes() const { return m_BonusRewardHeroes; }

protected:
    const CrateShopConfigRow& Row(int32_t row) const;
    const std::vector<CrateItemsRow>& items() const { return m_Items; }
    const CrateServices& services() const { return m_Services; }
    /// The next free crate, in server seconds.
    double NextFreeCrateTime() const;

private:
    void BuildItems(const CrateConfig* table);
    void StartBonusStep(size_t index, int32_t progress);
    Engine::Task<> RefillBonusHeroes();

    CrateServices m_Services;
    Rows m_ConfigRows;
    Engine::Ref<PlayerCratesDataRaw> m_Counters;
    std::vector<CrateItemsRow> m_Items;
    Engine::Ref<CrateCurrency> m_CrateCurrencyOne;
    Engine::Ref<CrateCurrency> m_CrateCurrencyMultiple;
    Engine::Ref<DataPresets::CrateTypePreset> m_CrateType;
    bool m_HasBonusReward = false;
    Engine::Ref<BonusRewardCrateDataRaw> m_ServerDataForBonus;
    std::vector<Engine::Ref<BonusRewardConfigCrateData>> m_BonusRewardConfigData;
    std::vector<Engine::Ref<Hero>> m_BonusRewardHeroes;
};

}  // namespace Kelvo
