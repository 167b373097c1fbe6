/*
 * Declares the dialog as a layer on `HeroCelebrationDialog`, which also supplies the hero and the
 * shared parts that the code uses. The protected overrides prepare and release the dialog, while
 * `OnCardGrown`, `PlaySecondPart` and `StopRecordAnimations` fill in steps of the celebration. The
 * fields down to the curves are registered by `Describe`; the last four are set in code.
 */
#pragma once
#include <vector>

#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"

namespace Engine {
class Button;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroCardSimplified;
class HeroEvolveStarGUIRecord;
class HeroTagRecord;
class GuiTutorialUnlockHero;
class HeroUpgradeScreen;
class Sunburst;

/// Celebrates a hero just unlocked: its cards drain and flare, then the hero steps in under "NEW HERO" between two
/// wings, with its tier stars, faction and three tags. Continue publishes `AfterHeroUnlocked`; the details button
/// goes to the hero's upgrade screen instead. It is opened only by the unlock manager, on the hero screens' hero.
class HeroUnlockDialog : public HeroCelebrationDialog {
public:
    static void Describe(Engine::Type<HeroUnlockDialog>& type);
    // The default for the tutorial lets the dialog be constructed without one; it then counts as
    // not running.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GuiTutorialUnlockHero>> unlockHeroTutorial = {});

    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const { return m_ContinueRect; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Show() override;
    void OnDestroy() override;

private:
    void PlaceWings(const Engine::Color& color);
    void InitializeTags();
    void InitializeStars();
    void HideEverything();
    void EnableButtons(bool enabled);
    void OnCardGrown() override;
    void PlaySecondPart() override;
    void PlayWingsAndCaption();
    void PlayFaction();
    void PlayTags();
    void StopRecordAnimations() override;
    void OnContinue();
    void OnHeroDetails();

    Engine::Ref<Engine::Text> m_NewHero;
    Engine::Ref<Engine::Text> m_FactionText;
    // Runs parallel to `m_InfoTags`: the title and the tag at one index appear together.
    std::vector<Engine::Ref<Engine::Text>> m_InfoTitles;
    Engine::Ref<Engine::Image> m_LeftWing;
    Engine::Ref<Engine::Image> m_RightWing;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::RectTransform> m_NewHeroBackgroundRectTransform;
    Engine::Ref<Engine::RectTransform> m_ContinueRect;
    // The three particle objects are switched off by `HideEverything` and on again at different
    // points of the celebration.
    Engine::Ref<Engine::GameObject> m_ParticlesFlow;
    Engine::Ref<Engine::GameObject> m_ParticlesExplode;
    Engine::Ref<Engine::GameObject> m_ParticleBigExplosion;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    std::vector<Engine::Ref<HeroTagRecord>> m_InfoTags;
    // One star per possible tier, lowest first; those past the hero's highest tier are hidden.
    std::vector<Engine::Ref<HeroEvolveStarGUIRecord>> m_TierStars;
    // Shown on its own when the details button is not offered. `Initialize` makes exactly one of
    // this and `m_TwoButtonsPart` active.
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::GameObject> m_TwoButtonsPart;
    Engine::Ref<Engine::Button> m_ButtonHeroDetails;
    Engine::Ref<Engine::Button> m_ButtonContinue;
    Tarnwick::Core::SoundsManager::Sound m_UnlockSound;
    Engine::AnimationCurve m_HopAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_PlacePopCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_FactionTextCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_FactionTextAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_FactionIconCurve = Engine::AnimationCurve::UnitEaseInOut();

    // Null when no menu was given; even when set, it may yield no screen, so both are checked at
    // each use.
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<GuiTutorialUnlockHero> m_UnlockHeroTutorial;
    // Resting x of each wing, taken anew by `PlayWingsAndCaption` on every run because it depends
    // on the width of the caption.
    float m_LeftWingX = 0;
    float m_RightWingX = 0;
};

}  // namespace Kelvo
