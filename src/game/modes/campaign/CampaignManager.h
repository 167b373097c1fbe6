#pragma once
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

/// The campaign's manager: its missions, built from the player data, and the outcome of the last one.
// TODO(mission): the campaign builds its missions and sends their end requests; until then it has none.
class CampaignManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CampaignManager>& type) {
        type.Name("Kelvo::CampaignManager").Base<Tarnwick::Core::GameManager>();
    }

    virtual bool areCampaignsCreated() const { return false; }
    /// The campaign mission of an id; none while the campaigns are not created.
    virtual Engine::Ref<CampaignMission> GetCampaign(int32_t /*missionId*/) const { return {}; }
    /// The last campaign mission ended with its first win.
    virtual bool lastCampaignFirstWin() const { return false; }
};

}  // namespace Kelvo
