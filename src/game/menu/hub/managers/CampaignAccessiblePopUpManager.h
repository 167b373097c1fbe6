#pragma once
#include <deque>

#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

class CampaignMissionAccessibleManager;
class MissionAccessibleOverlay;

/// Queues the campaign missions that have become playable and announces them one at a time, in the order they
/// became playable, each once the toast before it has gone.
class CampaignAccessiblePopUpManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    struct Data {
        Engine::Ref<CampaignMission> campaign;
        Difficulty difficulty = Difficulty::Normal;
    };

    static void Describe(Engine::Type<CampaignAccessiblePopUpManager>& type) {
        type.Name("Kelvo::CampaignAccessiblePopUpManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<CampaignMissionAccessibleManager> campaignMissionAccessibleManager,
                   Engine::Ref<MissionAccessibleOverlay> missionAccessiblePopUpOverlay);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    size_t waiting() const { return m_ToShow.size(); }

private:
    void OnMissionAccessible(Engine::Ref<CampaignMission> campaign, Difficulty difficulty);

    Engine::Ref<CampaignMissionAccessibleManager> m_CampaignMissionAccessibleManager;
    Engine::Ref<MissionAccessibleOverlay> m_MissionAccessiblePopUpOverlay;
    std::deque<Data> m_ToShow;
};

}  // namespace Kelvo
