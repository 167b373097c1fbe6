#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/modes/missions/ConfigBasedMission.h"

namespace Kelvo {

class FirstTimeWingMenSlot;
class RewardSetsRow;
class WorldLooks;

/// A mission of the campaign, online or offline: one row of the missions table, playable in Normal and in Hard.
/// Its stars, locks and daily plays are never stored in it but read live from its campaign's progress record, so
/// they follow every change of the record at once.
class CampaignMissionBase : public ConfigBasedMission {
public:
    using Difficulty = MissionManagerData::Difficulty;

    static void Describe(Engine::Type<CampaignMissionBase>& type) {
        type.Name("Kelvo::CampaignMissionBase").Base<ConfigBasedMission>();
    }
    CampaignMissionBase() = default;
    void Construct(Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager = {});
    /// The row, the wing-men overrides (may be none) and the world looks it is built of; `Initialize` follows.
    void Setup(Engine::Ref<MissionsConfigRow> row, Engine::Ref<FirstTimeWingMenSlot> wingMenOverride,
               Engine::Ref<WorldLooks> worldLooks);
    /// Reads the row: the Normal side through the base, then the Hard factors, element mix, rewards and
    /// challenges, whatever the difficulty is at the time.
    void Initialize() override;

    int32_t missionId() const { return m_MissionConfig->missionId(); }
    int32_t worldNumber() const { return m_MissionConfig->world(); }
    int32_t districtNumber() const { return m_MissionConfig->district(); }
    int32_t missionNumber() const { return m_MissionConfig->mission(); }
    int32_t displayNumber() const { return m_MissionConfig->displayNumber(); }
    int32_t energyCost() const { return m_MissionConfig->energyCost(); }
    int32_t hardModeEnergyCost() const;
    int32_t suggestedPower() const { return m_MissionConfig->suggestedPower(); }
    int32_t hardModeSuggestedPower() const { return m_MissionConfig->hardmodeSuggestedPower(); }
    int32_t requiredTier() const override { return m_MissionConfig->tierRequirement(); }

    virtual Difficulty activeDifficulty() const { return Difficulty::Normal; }
    virtual int32_t normalStars() const { return 0; }
    virtual int32_t hardStars() const { return 0; }
    virtual int32_t resetsPurchased() const { return 0; }
    virtual int32_t remainingHardCampaigns() const { return 0; }
    virtual bool lockedHard() const { return m_LockedHard; }
    virtual void lockedHard(bool value) { m_LockedHard = value; }
    virtual bool lockedNormal() const { return m_LockedNormal; }
    virtual void lockedNormal(bool value) { m_LockedNormal = value; }
    int32_t GetChallengeComplete(int32_t /*challengeIndex*/, bool /*isHard*/) const override { return 0; }

    bool finishedNormal() const { return normalStars() > 0; }
    bool finishedHard() const { return hardStars() > 0; }
    /// The stars of the Hard challenges as they stand in a running or just ended play, whatever the difficulty.
    int32_t hardStarsInMission() const;
    /// A hero card among the Hard rewards limits the Hard wins of a day.
    bool hasHardLimit() const;
    bool canPlayHard() const { return hasHardLimit() && remainingHardCampaigns() > 0; }
    std::string districtKey() const;

    using ConfigBasedMission::enemyDamageCoefficient;
    using ConfigBasedMission::enemyHpCoefficient;
    using ConfigBasedMission::enemyProbabilities;
    float enemyHpCoefficient() const override;
    void enemyHpCoefficient(float value) override;
    float enemyDamageCoefficient() const override;
    void enemyDamageCoefficient(float value) override;
    std::vector<EnemyProbability> enemyProbabilities() const override;
    void enemyProbabilities(std::vector<EnemyProbability> value) override;
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override;
    WeaponType wingMenType() const override;

    std::string missionName() const override;
    std::string missionDescription() const override;
    std::string missionWorldName() const;
    std::string missionUnlockName() const;
    std::string missionDebugName() const;

    const MissionsConfigRow& missionConfig() const { return *m_MissionConfig; }
    const std::vector<Engine::Ref<GameReward>>& hardRewards() const { return m_HardRewards; }
    const std::vector<Engine::Ref<GameReward>>& firstWinHardRewards() const { return m_FirstWinHardRewards; }
    Engine::Ref<RewardSetsRow> GetRewardSetsRow(Difficulty difficulty) const;
    bool ContainCardReward(const std::string& cardId, Difficulty difficulty) const;
    bool ContainsReward(const GameReward& reward, Difficulty difficulty) const;
    /// The hero card a play of the difficulty may give, the first-win one while the difficulty has no star.
    Engine::Ref<GameReward> HeroCardReward(Difficulty difficulty) const;

protected:
    const IMissionConfigRow& missionConfigRow() const override { return *m_MissionConfig; }
    std::string Translate(const std::string& id) const;
    std::string TranslateFormat(const std::string& id, std::initializer_list<Tarnwick::Core::FormatArg> args) const;
    bool isHardActive() const { return activeDifficulty() == Difficulty::Hard; }
    /// A campaign without a Hard side pays nothing there.
    void ClearHardRewards() {
        m_HardRewards.clear();
        m_FirstWinHardRewards.clear();
    }
    /// The Hard campaign as a whole is still closed; it stays closed without the mode unlocks.
    bool isHardModeLocked() const;

private:
    const std::vector<Engine::Ref<GameReward>>& PossibleRewards(Difficulty difficulty) const;
    bool HasStar(Difficulty difficulty) const {
        return difficulty == Difficulty::Hard ? finishedHard() : finishedNormal();
    }

    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // The unlocks hold the campaign, which holds its missions.
    Engine::Weak<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<MissionsConfigRow> m_MissionConfig = Engine::New<MissionsConfigRow>();
    Engine::Ref<FirstTimeWingMenSlot> m_WingMenOverride;
    Engine::Ref<WorldLooks> m_WorldLooks;
    float m_EnemyDamageCoefficientHard = 1;
    float m_EnemyHpCoefficientHard = 1;
    std::vector<Engine::Ref<Challenge>> m_MissionHardChallenges;
    std::vector<EnemyProbability> m_EnemyProbabilitiesHard;
    std::vector<Engine::Ref<GameReward>> m_HardRewards;
    std::vector<Engine::Ref<GameReward>> m_FirstWinHardRewards;
    // While the row is read, the setters fill the Normal side whatever the difficulty.
    bool m_Initializing = false;
    bool m_LockedHard = false;
    bool m_LockedNormal = false;
};

}  // namespace Kelvo
