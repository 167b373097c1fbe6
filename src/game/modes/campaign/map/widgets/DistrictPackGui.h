/*
 * Declares the button component for a district's pack offer. Initialize sets the district and
 * decides visibility, and the hide helpers change visibility alone. All of these go through
 * SetCanvasGroup, which shares one tween list.
 */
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

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class CampaignDistrict;
class CampaignManager;
class OffersGuiManager;
namespace Offers {
class DistrictPackOffer;
class OffersManager;
}  // namespace Offers

/// The district pack offer's button on the map, shown while the district has a running pack; a tap opens the
/// pack's dialog with its close control at once.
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
    // Only the campaign manager is required. The other three may be absent: without the offers
    // manager no offer is found, and without either of the last two a tap does nothing.
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void FirstInitialize();
    void Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, float dur, bool instant);
    // Hides the button but keeps m_Offer and m_District, so a later OffersGenerated event can show
    // it again if the district still has an offer.
    void AnimateHide(float dur) { SetCanvasGroup(false, false, dur); }
    // Same as AnimateHide but immediate: the instant flag is set and the duration is 0.
    void TutorialHide() { SetCanvasGroup(false, true, 0); }
    void SetCanvasGroup(bool show, bool instant, float dur);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A pack fired or was bought: the button follows.
    void OnOffersGenerated();
    void OnDistrictPackClicked();

    Engine::Ref<Engine::CanvasGroup> m_DistrictPackCanvasGroup;
    Engine::Ref<Engine::Image> m_DistrictPackLook;
    Engine::Ref<Engine::Button> m_DistrictPackButton;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    // Decides both visibility and the tap: null means a hidden button and a tap that is ignored.
    Engine::Ref<Offers::DistrictPackOffer> m_Offer;
    // Kept together with m_Difficulty so that OnOffersGenerated can repeat the last Initialize.
    Engine::Ref<CampaignDistrict> m_District;
    Difficulty m_Difficulty = Difficulty::Normal;
    std::vector<Engine::Tween> m_Tweens;
    // True only between the subscription in FirstInitialize and its removal in OnDestroy.
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
