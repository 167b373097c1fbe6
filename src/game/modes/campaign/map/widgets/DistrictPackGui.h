#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Kelvo {

class CampaignDistrict;
class CampaignManager;

/// The district pack offer's button on the map, shown while the district has a current offer.
// TODO(offers): the district-pack offers and their dialog; until then no district has an offer, so it stays hidden.
class DistrictPackGui : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<DistrictPackGui>& type) {
        type.Name("Kelvo::DistrictPackGui")
            .Base<Engine::Component>()
            .Field("m_DistrictPackCanvasGroup", &DistrictPackGui::m_DistrictPackCanvasGroup)
            .Field("m_DistrictPackLook", &DistrictPackGui::m_DistrictPackLook)
            .Field("m_DistrictPackButton", &DistrictPackGui::m_DistrictPackButton);
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager) { m_CampaignManager = std::move(campaignManager); }

    void FirstInitialize();
    void Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, float dur, bool instant);
    void AnimateHide(float dur) { SetCanvasGroup(false, false, dur); }
    void TutorialHide() { SetCanvasGroup(false, true, 0); }
    void SetCanvasGroup(bool show, bool instant, float dur);

private:
    void OnDestroy() override;
    void OnDistrictPackClicked() {}

    Engine::Ref<Engine::CanvasGroup> m_DistrictPackCanvasGroup;
    Engine::Ref<Engine::Image> m_DistrictPackLook;
    Engine::Ref<Engine::Button> m_DistrictPackButton;
    Engine::Ref<CampaignManager> m_CampaignManager;
    std::vector<Engine::Tween> m_Tweens;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
