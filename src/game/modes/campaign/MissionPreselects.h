#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Kelvo {

class CampaignMission;
class Hero;
class HeroManager;

/// Remembers the team last sent into each campaign mission and difficulty, for the mission dialog to offer again.
/// Kept for as long as the managers live; neither stored on the device nor sent.
class MissionPreselects : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<MissionPreselects>& type) {
        type.Name("Kelvo::MissionPreselects").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager) { m_HeroManager = heroManager.value; }

    void SavePreselect(int32_t missionId, const Engine::Ref<Hero>& leader, const Engine::Ref<Hero>& wingMan1,
                       const Engine::Ref<Hero>& wingMan2, Difficulty difficulty);
    bool HasPreselectForMission(int32_t missionId, Difficulty difficulty) const;
    /// The stored team slot by slot (leader first), an empty slot or a hero no longer in the roster as null; empty
    /// when nothing is stored.
    std::vector<Engine::Ref<Hero>> GetPreselect(int32_t missionId, Difficulty difficulty) const;
    bool HasPreselectAndPreselectCanBeUsed(const CampaignMission& mission, Difficulty difficulty) const;

private:
    using Selects = std::map<int32_t, std::vector<std::string>>;
    Selects& SelectsOf(Difficulty difficulty) {
        return difficulty == Difficulty::Hard ? m_HardMissionSelects : m_MissionSelects;
    }
    const Selects& SelectsOf(Difficulty difficulty) const {
        return difficulty == Difficulty::Hard ? m_HardMissionSelects : m_MissionSelects;
    }

    Engine::Ref<HeroManager> m_HeroManager;
    Selects m_MissionSelects;
    Selects m_HardMissionSelects;
};

}  // namespace Kelvo
