/*
 * Declares the level-up dialog with three kinds of state: widgets and settings registered by name
 * in Describe, services handed over by Construct, and the state of the current showing. The
 * widgets may be null, so the code checks them before use. The public accessors only read, while
 * OnContinue is the one public call that acts on a showing. The lifecycle overrides are protected
 * and, apart from Update, call the base class's version as well.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/shop/GuiDialogLaterClose.h"

namespace Tarnwick::Core {
class GUIGrid;
class GUIPooledGrid;
class GuiPool;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndRewardGUI;
class GameReward;
class PlayerDetailManager;
class PlayerLevelUpStatGUIRecord;
class SettingsManager;

/// Celebrates a rise of the player's level: the new level on a pulsing badge, what the level changed (the heroes'
/// level cap, and the energy cap when it moved), and the level's rewards as end-screen tiles, which it grants on
/// the device once, whichever of the reveal, continue or hiding comes first. Its continue appears after the
/// configured delay.
class PlayerLevelUpDialog : public GuiDialogLaterClose {
public:
    static void Describe(Engine::Type<PlayerLevelUpDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager);

    static constexpr int MAX_STATS_SHOWN = 2;
    static constexpr const char* kLevelTexture = "kelvo-menu-player-level-big";

    /// Past the main part of the animation and with the continue usable: what menu tutorials wait for.
    bool isReady() const;
    bool animatingLevelUp() const { return m_AnimatingLevelUp; }
    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const { return m_ContinueRect; }
    const std::vector<Engine::Ref<GameReward>>& shownRewards() const { return m_Rewards; }
    const std::vector<Engine::Ref<PlayerLevelUpStatGUIRecord>>& stats() const { return m_Stats; }
    // Counts the tiles live in the grid rather than m_Rewards, so it falls to zero once the grid
    // is emptied.
    size_t rewardTiles() const;
    void OnContinue();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillRewards();
    void FillStats();
    void HideEverything();
    Engine::Task<> StartWhenShown();
    void StartLevelUpAnimation();
    void StopLevelUpAnimation();
    void ClaimRewards();
    void MuteSound(bool mute);
    // Pairs of index and tile, in rising index order.
    std::vector<std::pair<int, Engine::Ref<EndRewardGUI>>> LiveTiles() const;
    Engine::Tween Keep(Engine::Tween tween);
    void At(float seconds, std::function<void()> action);
    void FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration);

    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Text> m_Title;
    Engine::AnimationCurve m_TitleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::CanvasGroup> m_LevelCanvasGroup;
    // The pulse uses at most the first two: index 0 is the outer ring, index 1 the inner one.
    std::vector<Engine::Ref<Engine::Image>> m_Borders;
    Engine::Ref<Engine::RawImage> m_LevelBackground;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::AnimationCurve m_HopAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::GameObject> m_LeftParticles;
    Engine::Ref<Engine::CanvasGroup> m_StatsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_StatGrid;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardPooledGrid;
    Engine::Ref<Engine::GameObject> m_NoRewardsText;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::RectTransform> m_ContinueRect;
    Tarnwick::Core::SoundsManager::Sound m_LevelUpSound;
    // Seconds per animation frame, the unit of the timetable; it must be above zero for the
    // animation to take any time.
    float m_Dur = 1.f / 60.f;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    // The rewards of the current showing, cleared in OnDisable.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    // Starts with the layout's record and gains its copy in FirstInitialize. Index 0 shows the
    // hero level cap, index 1 the energy cap.
    std::vector<Engine::Ref<PlayerLevelUpStatGUIRecord>> m_Stats;
    // Owns the tweens and timed actions of the dialog and its rings; the stat rows keep their own.
    Engine::RealTimeTweens m_Tweens;
    // Texture key handed to the loader with each SetTexture call. While it is not empty,
    // Initialize does not load the badge again.
    std::string m_LoadedTexture;
    // Filled and hidden, but not yet started; whoever starts the animation lowers it first.
    bool m_ReadyToStart = false;
    // The last state asked of the sounds manager, not one read back from it.
    bool m_MuteSound = false;
    // True from the start of the animation to its frame 70, or until it is stopped.
    bool m_AnimatingLevelUp = false;
};

}  // namespace Kelvo
