/*
 * Declares a menu component that shows one hero's level and experience and starts level-ups from a
 * nanobot plan it stores. Construct receives the managers and dialogs, Initialize receives the
 * hero, and Describe exposes the widget fields to the engine by name. The stored plan, the waste
 * flag and the shown level are kept as members, and the inline accessors read them without
 * recomputing anything. Running tweens are split over several members and lists, so that one group
 * can be stopped while another carries on.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/dialogs/InsufficientNanobotsDialog.h"
#include "game/model/nanobots/NanobotPlan.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class ConfirmLosingXPDialog;
class Hero;
class HeroLevelUpOverlayGui;
class HeroManager;
class HeroesData;
class NanobotManager;
class NanobotsData;
class PlayerDetailManager;
class TutorialManager;

/// The level section of the hero upgrade screen: level out of the maximum, an experience bar and a level-up
/// button that feeds the hero the nanobots the model picks for its next level, repeating while the finger stays
/// on it. Experience gains and level-ups are animated as the model reports them.
class HeroLevelAndExperienceGui : public Engine::Component {
public:
    // Ties each name to a member pointer, so renaming a member means changing the string as well,
    // and a lookup by the old string would no longer find the field. Managers, dialogs, the hero
    // and the tweens are absent because they are set by calls and running code, not through
    // described fields.
    static void Describe(Engine::Type<HeroLevelAndExperienceGui>& type) {
        type.Name("Kelvo::HeroLevelAndExperienceGui")
            .Base<Engine::Component>()
            .Field("m_HeroExperiencePart", &HeroLevelAndExperienceGui::m_HeroExperiencePart)
            .Field("m_HeroLevelProgress", &HeroLevelAndExperienceGui::m_HeroLevelProgress)
            .Field("m_HeroLevel", &HeroLevelAndExperienceGui::m_HeroLevel)
            .Field("m_AnimateHeroLevelBackground", &HeroLevelAndExperienceGui::m_AnimateHeroLevelBackground)
            .Field("m_Particles", &HeroLevelAndExperienceGui::m_Particles)
            .Field("m_ExperienceBackground", &HeroLevelAndExperienceGui::m_ExperienceBackground)
            .Field("m_ExperienceProgressBarWhite", &HeroLevelAndExperienceGui::m_ExperienceProgressBarWhite)
            .Field("m_ExperienceProgressBar", &HeroLevelAndExperienceGui::m_ExperienceProgressBar)
            .Field("m_ExperienceProgress", &HeroLevelAndExperienceGui::m_ExperienceProgress)
            .Field("m_ExperienceBorderAnimation", &HeroLevelAndExperienceGui::m_ExperienceBorderAnimation)
            .Field("m_ExperienceBorderAnimationCurve", &HeroLevelAndExperienceGui::m_ExperienceBorderAnimationCurve)
            .Field("m_HasButton", &HeroLevelAndExperienceGui::m_HasButton)
            .Field("m_LevelUpButtonRectTransform", &HeroLevelAndExperienceGui::m_LevelUpButtonRectTransform)
            .Field("m_LevelUpButton", &HeroLevelAndExperienceGui::m_LevelUpButton)
            .Field("m_LevelUpButtonGlow", &HeroLevelAndExperienceGui::m_LevelUpButtonGlow)
            .Field("m_LevelUpButtonBackground", &HeroLevelAndExperienceGui::m_LevelUpButtonBackground)
            .Field("m_LevelUpButtonText", &HeroLevelAndExperienceGui::m_LevelUpButtonText)
            .Field("m_HeroLevelUpOverlayGui", &HeroLevelAndExperienceGui::m_HeroLevelUpOverlayGui)
            .Field("m_LevelUpSound", &HeroLevelAndExperienceGui::m_LevelUpSound);
    }
    // Counted in milliseconds: 500 / 1000 is 0.5 seconds, so convert it before mixing it with a
    // time in seconds. It is a compile-time constant outside Describe, so changing it takes a
    // rebuild.
    static constexpr int m_MillisecondsWait = 500;

    // The last two arguments default to an empty Optional, so a caller may leave out the tutorial
    // manager or both. To pass the tutorial manager without the dialog, write {} in the dialog's
    // place, since arguments are matched by position.
    void Construct(Engine::Ref<NanobotManager> nanobotManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<ConfirmLosingXPDialog>> losingXpDialog,
                   Engine::Optional<Engine::Ref<InsufficientNanobotsDialog>> insufficientNanobotsDialog = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {});

    void FirstInitialize();
    // The hero arrives here and not in Construct, so code that runs between the two calls can't
    // count on m_Hero being set.
    void Initialize(const Engine::Ref<Hero>& hero);
    void StartLevelUpButtonAnimation();
    void BeforeHide();

    // Hands out a reference to the member, not a copy: a caller that holds on to it sees later
    // changes to the stored plan and must copy it to keep a snapshot.
    const NanobotPlan::Plan& levelUpPlan() const { return m_LevelUpHeroNanobots; }
    bool willEnoughXpBeWasted() const { return m_WillEnoughXpBeWasted; }
    // Reads the component's own number and not the hero's, so the two can differ while the display
    // has yet to catch up. It is 0 until a level has been stored.
    int32_t shownLevel() const { return m_HeroLevelValue; }
    bool levelUpLook() const;

private:
    // These overrides are private but still run when called through the base class, because access
    // is checked against the type used for the call.
    void Update() override;
    void OnDestroy() override;
    void SubscribeToData();
    void MakePlan();
    void UpdateButtonLook();
    void OnLevelUpClicked();
    void PressLevelUp();
    void LevelUpWithPlan();
    void OnCloseClicked() { UpdateButtonLook(); }
    void OnNanobotsUsed();
    void OnHeroExperienceChanged(bool isLevelUp);
    // Takes the whole-number experience and the fractional progress separately, and returns the
    // tween so that the caller can chain on it or keep it to stop it later.
    Engine::Tween AnimateExperience(int32_t experience, float progress);
    void AnimateLevel(std::function<void()> whenGrown);
    /// The level in both texts, in the colours of `colourLevel` (the maximum level's pair once it is reached).
    void WriteLevel(int32_t level, int32_t colourLevel);
    void WriteExperience(int32_t value);
    void ShowMaxLevel();
    void HideAnimations();
    void HideAnimationsForLevelUp();
    void StopGlow();
    int32_t playerLevel() const;
    bool anyWindowAbove() const;

    Engine::Ref<Engine::GameObject> m_HeroExperiencePart;
    Engine::Ref<Engine::Text> m_HeroLevelProgress;
    Engine::Ref<Engine::Text> m_HeroLevel;
    Engine::Ref<Engine::Image> m_AnimateHeroLevelBackground;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::Image> m_ExperienceBackground;
    Engine::Ref<Engine::Image> m_ExperienceProgressBarWhite;
    Engine::Ref<Engine::Image> m_ExperienceProgressBar;
    Engine::Ref<Engine::Text> m_ExperienceProgress;
    Engine::Ref<Engine::Image> m_ExperienceBorderAnimation;
    // Starts as an ease-in-out curve, so the field has a usable shape even if nothing is assigned
    // through Describe.
    Engine::AnimationCurve m_ExperienceBorderAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    bool m_HasButton = false;
    Engine::Ref<Engine::RectTransform> m_LevelUpButtonRectTransform;
    Engine::Ref<Engine::Button> m_LevelUpButton;
    Engine::Ref<Engine::Image> m_LevelUpButtonGlow;
    Engine::Ref<Engine::Image> m_LevelUpButtonBackground;
    Engine::Ref<Engine::Text> m_LevelUpButtonText;
    Engine::Ref<HeroLevelUpOverlayGui> m_HeroLevelUpOverlayGui;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_LevelUpSound;

    Engine::Ref<NanobotManager> m_NanobotManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<ConfirmLosingXPDialog> m_LosingXpDialog;
    Engine::Ref<InsufficientNanobotsDialog> m_InsufficientNanobotsDialog;
    Engine::Ref<HeroesData> m_SubscribedData;

    Engine::Ref<Hero> m_Hero;
    // Held by value, which is why NanobotPlan.h is included above and not replaced by a forward
    // declaration.
    NanobotPlan::Plan m_LevelUpHeroNanobots;
    bool m_WillEnoughXpBeWasted = false;
    int32_t m_CurrentXp = 0;
    // Starts at 0, so it can't serve as a divisor until it has been set. Both experience values
    // are integers, so a fraction made from them needs a cast: 30 / 120 gives 0, while 30.f / 120
    // gives 0.25.
    int32_t m_MaxXp = 0;
    int32_t m_HeroLevelValue = 0;
    bool m_IsInTutorial = false;
    /// The finger that is on the button has already pressed it by holding: its release must not press again.
    bool m_PressedByHolding = false;
    // Kept outside the lists below, so emptying one of them leaves this tween's handle in place.
    Engine::Tween m_TweenGlowAlpha;
    Engine::Tween m_Unlock;
    std::vector<Engine::Tween> m_TweenList;
    /// The bar and counter tweens of `m_TweenList`, which a maximum-level look must outlast.
    std::vector<Engine::Tween> m_ExperienceTweens;
    std::vector<Engine::Tween> m_TweenListForLevelUp;
};

}  // namespace Kelvo
