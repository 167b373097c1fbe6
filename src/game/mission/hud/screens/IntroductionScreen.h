#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Engine

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class BattleStoryOverlay;
class ButtonInGame;
class Hud;
class IntroductionControllerEnemy;
class IntroductionControllerNpc;
class ScreenCache;

/// The card of an introduction, over the camera's flight: the title (a new enemy, or the ally of the mission),
/// the group's name and description on coloured bands that slide and flicker in, glows, flowing particles, and
/// the hint to tap once the card may end. A tap anywhere asks the introductions to end, and the HUD comes back.
/// Everything on the card runs on unscaled time: it plays while the game stands still.
class IntroductionScreen : public Tarnwick::Core::GUIScreen {
public:
    using IntroductionSettings = EnemyIntroductionData::IntroductionSettings;
    static constexpr float FRAME = 0.016666668f;

    static void Describe(Engine::Type<IntroductionScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyIntroductionController,
                   Engine::Optional<Engine::Ref<IntroductionControllerNpc>> npcIntroductionController,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Hud>> hud);

    /// Keeps the group in the screen cache, where the card reads it, and shows the card.
    void Present(const Engine::Ref<IntroductionSettings>& group);
    void ShowTapToContinue();
    void OnScreenClicked();
    /// The title's text id for the group.
    static const char* TitleId(const IntroductionSettings& group);
    /// The seconds from the show to the start of the card's animation.
    float AnimationDelay() const;
    bool animationStarted() const { return m_AnimationStarted; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnIntroductionFinished();
    void PrepareForIntroductionAnimation();
    /// Puts the card in its first pose and calls for its animation after the delay.
    void ArmStart();
    void StartIntroductionAnimation();
    void DoImageFlicker(const Engine::Ref<Engine::Image>& image, Engine::Color color1, Engine::Color color2,
                        float extraDelay);
    void ClearAnimations();
    /// Takes the battle stories on screen out of sight while the card stands, and brings them back after it.
    void HideStories();
    void BringBackStories();
    void At(float delay, std::function<void()> action);
    void Keep(Engine::Tween tween, float delay = 0);
    Engine::Ref<IntroductionSettings> Group() const;
    bool IsFriend() const;
    std::string Localized(const std::string& id) const;

    Engine::Ref<ButtonInGame> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::RectTransform> m_TitleRectTransform;
    Engine::Ref<Engine::Image> m_TitleBackground;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::RectTransform> m_NameParentRectTransform;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Image> m_MainBackground;
    Engine::Ref<Engine::Image> m_WhiteOverlay;
    Engine::Ref<Engine::RectTransform> m_LinesParentRectTransform;
    Engine::Ref<Engine::CanvasGroup> m_LinesParentCG;
    Engine::Ref<Engine::UiParticles> m_ParticlesFlow;
    Engine::Ref<Engine::Image> m_LeftGlow;
    Engine::Ref<Engine::Image> m_RightGlow;
    Engine::Ref<Engine::Image> m_FootBackground;
    Engine::Ref<Engine::RectTransform> m_TapToContinuePart;
    Engine::Ref<Engine::CanvasGroup> m_TapToContinueCanvasGroup;
    Engine::Ref<Engine::Text> m_TapToContinueText;
    Engine::AnimationCurve m_LinesParentCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_NameParentCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Tarnwick::Core::SoundEntry> m_IntroductionSound;

    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<IntroductionControllerEnemy> m_EnemyController;
    Engine::Ref<IntroductionControllerNpc> m_NpcController;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Hud> m_Hud;
    Engine::Ref<IntroductionSettings> m_Group;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Weak<BattleStoryOverlay>> m_HiddenStories;
    // The call that begins the animation, and whether the card still owes that beginning to its last show.
    Engine::Tween m_StartCall;
    bool m_StartOwed = false;
    bool m_IsFriend = false;
    bool m_AnimationStarted = false;
};

}  // namespace Kelvo
