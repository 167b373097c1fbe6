#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/missions/IAdBuffableMission.h"

namespace Kelvo {

class CampaignManager;

/// A mission of the online campaign. Its stars, locks and daily Hard plays come from the campaign manager's
/// progress record, its difficulty is the manager's, and its neighbours are those of the missions table.
class CampaignMission : public CampaignMissionBase, public IAdBuffableMission {
public:
    static void Describe(Engine::Type<CampaignMission>& type) {
        type.Name("Kelvo::CampaignMission").Base<CampaignMissionBase>().Interface<IAdBuffableMission>();
    }
    CampaignMission() = default;
    /// A mission outside the campaign's tables (a map started straight away): only its id, over a record of its
    /// own that holds a Normal win when `finished`. Naming its map lets it read that map's description of it.
    CampaignMission(int32_t id, bool finished, const std::string& mapName = "Campaign");
    /// The campaign that made it, whose record, difficulty and order it reads.
    void SetCampaignManager(const Engine::Ref<CampaignManager>& campaignManager);

    Difficulty activeDifficulty() const override;
    int32_t normalStars() const override;
    int32_t hardStars() const override;
    int32_t resetsPurchased() const override;
    int32_t remainingHardCampaigns() const override;
    int32_t GetChallengeComplete(int32_t challengeIndex, bool isHard) const override;
    using CampaignMissionBase::lockedHard;
    using CampaignMissionBase::lockedNormal;
    bool lockedNormal() const override;
    bool lockedHard() const override;
    /// Made by the campaign from its table, rather than for a map started straight away.
    bool isCampaignMission() const { return !m_OwnRecord; }
    Engine::Ref<CampaignMission> previousCampaign() const;
    Engine::Ref<CampaignMission> nextCampaign() const;

    BuffType adBuff() const override { return m_AdBuff; }
    void adBuff(BuffType buff) override { m_AdBuff = buff; }
    void SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second) {
        AssignHeroes(std::move(leaderHero), std::move(first), std::move(second));
    }

private:
    const MissionManagerData* record() const;

    Engine::Weak<CampaignManager> m_CampaignManager;
    Engine::Ref<MissionManagerData> m_OwnRecord;
    BuffType m_AdBuff = BuffType::None;
};

}  // namespace Kelvo
