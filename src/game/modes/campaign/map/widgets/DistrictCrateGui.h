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
class ServerAction;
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
class CrateOpenDialog;
class CratesManager;
class NotEnoughStarsDialog;
class RewardDialog;

/// The district's star crate on the map: the stars gathered towards it, or, once every star of the district is
/// won, a glowing, wobbling crate to claim, which the crate open dialog opens once the server paid it. A claimed
/// crate no longer shows.
class DistrictCrateGui : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr int kShakeCycle = 5;

    static void Describe(Engine::Type<DistrictCrateGui>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<CratesManager>> crates = {});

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
    /// Opens the crate open dialog on the claim as it goes out; false when there is no crate of the district's type
    /// to show.
    bool ShowCrateOpening(Difficulty difficulty, const CampaignDistrict& district,
                          const Engine::Ref<Tarnwick::Core::ServerAction>& claim);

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
    Engine::Ref<Tarnwick::Core::GUIReference<CrateOpenDialog>> m_CrateOpenDialog;
    Engine::Ref<CratesManager> m_Crates;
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
