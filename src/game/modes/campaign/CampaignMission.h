#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/missions/IAdBuffableMission.h"
#include "game/modes/missions/NeutralMission.h"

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
class CampaignMission : public CampaignMissionBase, public NeutralMission, public IAdBuffableMission {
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
