/*
 * Holds the state of the tutorial's end screen in three groups: scene parts and settings that
 * Describe registers by name, managers that Construct hands in, and values that Initialize sets
 * anew for a showing. The protected overrides move the screen along: Initialize fills and arms it,
 * Update starts the show or leaves, OnDisable claims and stops. The public getters only read this
 * state, so before Initialize they give the defaults.
 */
#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {
// Forward declarations are enough here because these types appear only inside Ref; the source file
// includes the full ones.
class GUIGrid;
class GUIPooledGrid;
class GUITable;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class ChallengeGuiRecord;
class EndRewardGUI;
class EndScreensGuiManager;
class GameReward;
class HeroExperienceRewardGUI;
class Menu;
class MissionManager;
class PlayerDetailManager;
class TitleWithBackgroundGUI;
class TutorialManager;

/// Closes the first mission: the first world's and the mission's names, victory or defeat, the stars, the three
/// challenges, the server's rewards and the heroes' experience, then a single continue to the game modes. The
/// rewards are granted on the device once, at the first of the end of their part, continue or leaving. A mission
/// ended by force skips all of it.
class TutorialEndScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<TutorialEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    /// True from the start of the presentation until 15 time units later.
    bool animating = false;
    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const { return m_ContinueRect; }
    // Stars of the tutorial mission, which are not always shown: after a defeat the show skips
    // them though the count may be above zero.
    int32_t starCount() const { return m_StarCount; }
    bool winAnimation() const { return m_WinAnimation; }
    // Refers to the member itself, so its content changes when the rewards are filled again; copy
    // it to keep it.
    const std::vector<Engine::Ref<GameReward>>& shownRewards() const { return m_Rewards; }
    // Counts the tiles active in the grid at the moment of the call, which need not equal
    // shownRewards().size().
    size_t rewardTiles() const;
    // Serves as the button's listener too; adding and removing it both name this exact method.
    void OnContinue();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    // Deliberately empty: going back does nothing, which leaves continue as the player's way out.
    void OnBack() override {}
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillHeader();
    void FillRewards();
    void FillChallenges();
    void FillHeroes();
    // Expects the reward grid to be laid out already, as it hides the live tiles as well.
    void HideForPresentation();
    void StartPresentation();
    // Works at any time, also when no show was started.
    void StopPresentation();
    void ShowGameModes();
    std::vector<Engine::Ref<EndRewardGUI>> LiveTiles() const;
    // Takes a tween whose delay, loops and ease are already set.
    Engine::Tween Keep(Engine::Tween tween);
    void At(float seconds, std::function<void()> action);
    void FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration);

    Engine::Ref<Engine::RectTransform> m_Background;
    Engine::Ref<Engine::CanvasGroup> m_GlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_TopBackground;
    Engine::Ref<Engine::Text> m_WorldName;
    Engine::Ref<Engine::Text> m_WinVsLoseText;
    Engine::Ref<Engine::RectTransform> m_LeftWing;
    Engine::Ref<Engine::RectTransform> m_RightWing;
    Engine::Ref<Engine::Text> m_MissionName;
    Engine::Ref<Engine::Image> m_GlowUnderTop;
    // Only the first two are animated, each with its own scales and alpha.
    std::vector<Engine::Ref<Engine::Image>> m_Borders;
    // Shapes the slide of the wings and the shrinking of the title.
    Engine::AnimationCurve m_HopAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::GameObject> m_StarsParticlesObject;
    // Matched by index with m_Stars and m_StarAnimations; the lists may differ in length, and null
    // entries are skipped.
    std::vector<Engine::Ref<Engine::Image>> m_StarBackgrounds;
    std::vector<Engine::Ref<Engine::Image>> m_StarAnimations;
    // Their number also fixes when the challenges' animations begin.
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::AnimationCurve m_StarAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::CanvasGroup> m_MiddleGlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<TitleWithBackgroundGUI> m_RewardTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardPooledGrid;
    Engine::Ref<Engine::GameObject> m_NoRewardsText;
    Engine::Ref<Engine::CanvasGroup> m_HeroesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_HeroGrid;
    // The show animates the first three at most.
    std::vector<Engine::Ref<HeroExperienceRewardGUI>> m_Heroes;
    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ContinueRect;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Tarnwick::Core::SoundsManager::Sound m_WinSound;
    Tarnwick::Core::SoundsManager::Sound m_LoseSound;
    Tarnwick::Core::SoundsManager::Sound m_StarSound;
    // Seconds in one time unit of the show, 1/60 by default. Raising it slows the whole show
    // except the rings, whose rounds last a fixed second.
    float m_Dur = 0.016666668f;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<EndScreensGuiManager> m_EndScreensGuiManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Menu> m_Menu;

    // The rewards picked for display, not all that the manager may hold.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    /// Rented at the first showing, kept for the screen's life.
    std::vector<Engine::Ref<ChallengeGuiRecord>> m_Challenges;
    // Owns the pending tweens and timed callbacks of a show; killing them is what lets the screen
    // be left half way.
    Engine::RealTimeTweens m_Tweens;
    // True from Initialize until the show starts, the forced exit is taken or the screen is
    // disabled.
    bool m_ReadyForStart = false;
    // Picks the title, glow colour and sound, and whether wings and stars come in.
    bool m_WinAnimation = false;
    int32_t m_StarCount = 0;
    bool m_HideImmediately = false;
};

}  // namespace Kelvo
