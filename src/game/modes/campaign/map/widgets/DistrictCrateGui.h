#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDistrict;
class CampaignManager;
class DialogCache;
class HeroSmallCardSimplified;
class NotEnoughStarsDialog;
class RewardDialog;

/// The district's star crate on the map: the stars gathered towards it, or, once every star of the district is
/// won, a glowing, wobbling crate to claim, whose rewards the reward dialog shows once the server paid them. A
/// claimed crate no longer shows.
class DistrictCrateGui : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr int kShakeCycle = 5;

    static void Describe(Engine::Type<DistrictCrateGui>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void FirstInitialize();
    void Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, float dur, bool instant);
    void AnimateHide(float dur) { SetCanvasGroup(false, false, dur); }
    void TutorialHide() { SetCanvasGroup(false, true, 0); }
    void BeforeHide() { SetAnimation(false); }
    void SetAnimation(bool show);
    void SetCanvasGroup(bool show, bool instant, float dur);
    void PushTheButton() { OnCrateClicked(); }
    void OnCrateClicked();

    bool claimShown() const;
    const Engine::Ref<Engine::Text>& starsText() const { return m_StarsText; }

private:
    void OnDestroy() override;
    void SetIconLook();
    void ShakeCrate();
    Engine::Task<> ClaimAsync(Difficulty difficulty, Engine::Ref<CampaignDistrict> district);

    Engine::Ref<Engine::CanvasGroup> m_CrateCanvasGroup;
    Engine::Ref<Engine::Button> m_CrateButton;
    Engine::Ref<Engine::Image> m_Notification;
    Engine::Ref<Engine::Image> m_CrateLook;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Text> m_HeroUnlockText;
    Engine::Ref<Engine::Image> m_ItemLook;
    Engine::Ref<Engine::Text> m_AmountText;
    Engine::Ref<Engine::RectTransform> m_ProgressPart;
    Engine::Ref<Engine::Text> m_StarsText;
    Engine::Ref<Engine::RectTransform> m_ClaimPart;
    Engine::Ref<Engine::Image> m_ClaimGlow;
    Engine::Ref<Engine::Image> m_ClaimAnimation;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotEnoughStarsDialog>> m_NotEnoughStarsDialog;
    Engine::Ref<CampaignDistrict> m_District;
    Difficulty m_Difficulty = Difficulty::Normal;
    std::vector<Engine::Tween> m_HighlightTweenList;
    std::vector<Engine::Tween> m_GroupTweens;
    Engine::Tween m_ShakeAnimation;
    int m_ShakeCount = 0;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
