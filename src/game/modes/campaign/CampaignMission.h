#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/missions/IAdBuffableMission.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

/// A mission of the campaign: its number and whether it has been finished on normal difficulty.
// TODO(mission): the campaign builds its missions from the player data, with districts, stars and difficulties.
class CampaignMissionBase : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignMissionBase>& type) { type.Name("Kelvo::CampaignMissionBase"); }
    enum class Difficulty : int32_t { Normal = 0, Hard = 1 };

    CampaignMissionBase() = default;
    CampaignMissionBase(int32_t id, bool finished) : m_MissionId(id), m_FinishedNormal(finished) {}
    int32_t missionId() const { return m_MissionId; }
    bool finishedNormal() const { return m_FinishedNormal; }

private:
    int32_t m_MissionId = 0;
    bool m_FinishedNormal = false;
};

/// The campaign's playable mission.
class CampaignMission : public CampaignMissionBase, public IMission, public IAdBuffableMission {
public:
    static void Describe(Engine::Type<CampaignMission>& type) {
        type.Name("Kelvo::CampaignMission")
            .Base<CampaignMissionBase>()
            .Interface<IMission>()
            .Interface<IAdBuffableMission>();
    }
    using CampaignMissionBase::CampaignMissionBase;

    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    std::string levelName() const override { return "Campaign"; }
    int32_t levelMissionNumber() const override { return missionId(); }
    // TODO(campaign): the campaign's missions come from its table rows as config-based missions.
    std::vector<std::string> CollectAssets() const override { return {levelName()}; }
    std::string scenarioName() const override { return {}; }
    std::string missionName() const override { return {}; }
    MissionTargetType missionTargetType() const override { return MissionTargetType::Player; }
    std::string missionDescription() const override { return {}; }
    std::vector<EnemyProbability> enemyProbabilities() const override { return {}; }
    float enemyHpCoefficient() const override { return 1; }
    float enemyDamageCoefficient() const override { return 1; }
    float enemyMovementSpeedCoefficient() const override { return 1; }
    float enemyMovementBonusFromPlayer() const override { return 0; }
    std::optional<float> timeLimit() const override { return std::nullopt; }
    bool hasChallenges() const override { return false; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return {}; }
    bool isReady() const override { return true; }
    bool isBoss() const override { return false; }
    bool swapUnIntroducedEnemies() const override { return false; }
    WeaponType leaderType() const override { return WeaponType::All; }
    WeaponType wingMenType() const override { return WeaponType::All; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return ElementType::None; }
    Faction faction() const override { return Faction::None; }
    int32_t GetChallengeComplete(int32_t, bool) const override { return 0; }
    void RegenerateChallenges() override {}
    BuffType adBuff() const override { return m_AdBuff; }
    void adBuff(BuffType buff) override { m_AdBuff = buff; }
    Difficulty activeDifficulty() const { return m_Difficulty; }

    void SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second) {
        m_Leader = std::move(leaderHero);
        m_WingMan1 = std::move(first);
        m_WingMan2 = std::move(second);
    }

private:
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    BuffType m_AdBuff = BuffType::None;
    Difficulty m_Difficulty = Difficulty::Normal;
};

}  // namespace Kelvo
