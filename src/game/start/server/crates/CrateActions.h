#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/modes/campaign/CampaignMission.h"

// Crates bought with currency or an ad, claimed free, or earned with a district's stars. The server rolls their
// contents; the crate screen numbers them as the reply lists them.
namespace Kelvo {

class CampaignDistrictBase;
class CrateReward;
class GameRewardParsing;

/// One reward of an opened crate as the server sends it; `type` is that of `CrateReward`.
class CrateDatabaseReward : public Engine::Object {
public:
    static void Describe(Engine::Type<CrateDatabaseReward>& type) {
        type.Name("Kelvo::CrateDatabaseReward")
            .Field("reward", &CrateDatabaseReward::reward)
            .Field("type", &CrateDatabaseReward::type);
    }
    Engine::Ref<DatabaseReward> reward;
    int32_t type = 0;
};

class CrateRewardsDatabaseResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<CrateRewardsDatabaseResult>& type) {
        type.Name("Kelvo::CrateRewardsDatabaseResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("crateRewards", &CrateRewardsDatabaseResult::crateRewards);
    }
    std::vector<Engine::Ref<CrateDatabaseReward>> crateRewards;
};

using CrateRewards = std::optional<std::vector<Engine::Ref<CrateReward>>>;

/// A crate's rewards in the reply's order: normal and guaranteed ones are numbered 1, 2, 3; a bonus shows the
/// number of the reward before it.
std::vector<Engine::Ref<CrateReward>> NumberCrateRewards(const GameRewardParsing& rewardParsing,
                                                         const std::vector<Engine::Ref<CrateDatabaseReward>>& entries);

/// Crates bought with currencies, or for an ad when nothing is spent.
class BuyCrateAction : public Tarnwick::Core::ServerActionOf<CrateRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<BuyCrateAction>& type) {
        type.Name("Kelvo::BuyCrateAction").Base<Tarnwick::Core::ServerAction>();
    }
    struct Spent {
        int32_t soft = 0;
        int32_t hard = 0;
        int32_t primaryToken = 0;
        int32_t secondaryToken = 0;
        int32_t arenaToken = 0;
        bool any() const { return soft || hard || primaryToken || secondaryToken || arenaToken; }
    };
    BuyCrateAction() = default;
    BuyCrateAction(int32_t crateId, Engine::Ref<GameRewardParsing> rewardParsing, int32_t count, const Spent& spent,
                   const std::string& crateType, const std::optional<std::string>& saleId, bool isAgain,
                   bool containsGuaranteedCrate);
    std::string id() const override { return "buycrate"; }
    void OnSuccess() override;

    /// None until the purchase succeeded.
    CrateRewards crateRewards;
    std::string crateType;
    float softSpent = 0;
    float hardSpent = 0;
    int32_t amount = 0;
    bool containsGuaranteedCrate = false;

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

class ClaimFreeCrateAction : public Tarnwick::Core::ServerActionOf<CrateRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<ClaimFreeCrateAction>& type) {
        type.Name("Kelvo::ClaimFreeCrateAction").Base<Tarnwick::Core::ServerAction>();
    }
    ClaimFreeCrateAction() = default;
    ClaimFreeCrateAction(Engine::Ref<GameRewardParsing> rewardParsing, int32_t crateId, const std::string& crateType,
                         bool isGuaranteedCrate);
    std::string id() const override { return "claimfreecrate"; }
    void OnSuccess() override;

    CrateRewards crateRewards;
    std::string crateType;
    float startActionTime = 0;
    bool isGuaranteedCrate = false;

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

/// The star crate of a campaign district, for one difficulty.
class ClaimDistrictCrateAction : public Tarnwick::Core::ServerActionOf<ListOfRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<ClaimDistrictCrateAction>& type) {
        type.Name("Kelvo::ClaimDistrictCrateAction").Base<Tarnwick::Core::ServerAction>();
    }
    ClaimDistrictCrateAction() = default;
    ClaimDistrictCrateAction(Engine::Ref<GameRewardParsing> rewardParsing, CampaignMissionBase::Difficulty difficulty,
                             const CampaignDistrictBase& district);
    std::string id() const override { return "claimdistrictcrate"; }
    void OnSuccess() override;

    CrateRewards crateRewards;
    std::string crateType;
    std::string analyticCrateType;
    float startActionTime = 0;

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

}  // namespace Kelvo
