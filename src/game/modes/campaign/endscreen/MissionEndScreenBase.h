#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIScreen.h"
// Complete, as the end screens are injected wherever they are registered.
#include "game/menu/shortcuts/SearchForManager.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndScreensGuiManager;
class EndGameReward;
class GameReward;
class TitleWithBackgroundGUI;

/// What the mission end screens share: the header with the result, the two pulsing rings, the stars, the reward
/// part and the button bar, and the one timed presentation they all play in the time unit `m_Dur`. A screen fills
/// itself, hides everything (`HideForPresentation`) and sets `m_ReadyForStart`; once its show transition is over
/// (and, when it asks, the end-screen manager lets it animate) `StartPresentation` runs. Every tween and delayed
/// call of the presentation goes into the screen's tween list, so leaving the screen ends them all.
class MissionEndScreenBase : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<MissionEndScreenBase>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<EndScreensGuiManager>> endScreensGuiManager,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager = {},
                   Engine::Optional<Engine::Ref<SearchForManager>> searchForManager = {});

    /// Initialised and waiting for its presentation.
    bool waitingForAnimation() const { return m_ReadyForStart; }
    float dur() const { return m_Dur; }
    /// The anchored height at the right edge where an event's progress pop-up covers nothing that counts here. A
    /// defeat lays some screens out differently, so it has a place of its own.
    float eventPopupY() const { return m_WinAnimation ? m_EventPopupY : m_DefeatEventPopupY; }
    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const {
        return m_ContinueButtonRectTransform;
    }

    /// When a step of the presentation starts, in time units.
    static constexpr float kGlowFade = 10, kHeaderFade = 30, kHeaderShrinkAt = 10, kHeaderShrink = 20;
    static constexpr float kNamesAt = 20, kNamesFade = 20, kTitleAt = 10, kTitleFade = 10, kTitleShrink = 30;
    static constexpr float kButtonsFade = 30, kStarBackgroundAt = 25, kStarBackgroundFade = 15, kStarStep = 5;
    static constexpr float kStarAt = 40, kStarFlashAt = 50, kRewardsAt = 30, kRewardsFade = 30;
    static constexpr float kFirstTileAt = 60, kTileStep = 13, kRewardsEndAt = 99, kHeroesAt = 40, kHeroesFade = 30;
    /// The team's three places animate one after another, leader first.
    static constexpr float kHeroSlotAt[] = {70, 80, 90};
    /// The delay of the drop of the j-th reward tile, and the end of the reward part after `tiles` tiles.
    static float TileDelay(int j, float dur) { return (kFirstTileAt + kTileStep * static_cast<float>(j)) * dur; }
    static float RewardsEnd(int tiles, float dur) {
        return (kRewardsEndAt + kTileStep * static_cast<float>(tiles)) * dur;
    }
    /// The moment star i lights, and that of the first challenge star after `stars` star images.
    static float StarDelay(int i, float dur) { return (kStarAt + kStarStep * static_cast<float>(i)) * dur; }
    static float ChallengeStarsStart(int stars, float dur) { return StarDelay(stars, dur); }
    /// The anchored y of the outer stars for a difficulty.
    static float OuterStarY(bool hard) { return hard ? -212.0f : -187.0f; }

protected:
    void Update() override;
    void OnDisable() override;

    /// The end-screen manager's cover must be gone before the presentation starts.
    virtual bool waitsForEndScreenManager() const { return true; }
    /// The presentation itself; the base has started the rings, the header, the stars and the button bar.
    virtual void Present() = 0;

    /// A card search that led here goes back to where it began; true when it did.
    bool ReturnToCardSearch();
    void ShowHeader(const std::string& worldName, const std::string& missionName, bool won, bool hard);
    /// The result's title between its wings.
    void ShowTitle(const std::string& title);
    /// Alpha 0 for every group, the stars and their flashes; the reward group takes no touches.
    virtual void HideForPresentation();
    void StartPresentation();
    /// Every tween killed, every group fully visible, the rings at rest.
    virtual void StopPresentation();
    /// Lights the first `count` stars (none when `lit` is false) and fades in every star background.
    void PlayStars(bool lit, int count, bool stopMenuSound = false);
    void PlayRings();
    void PlayHeader(bool won);
    void FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float at, float length);
    /// Runs `action` after `seconds` of real time, as part of the presentation.
    void After(float seconds, std::function<void()> action);
    void Keep(Engine::Tween tween) { m_TweenList.push_back(tween); }
    void PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound, bool stopPlaying = false);
    /// Empties the reward grid, handing every tile back to the pool.
    void EmptyRewardGrid();
    using TileRenter = std::function<Engine::Ref<Engine::GameObject>(int index)>;
    using TileReleaser = std::function<void(const Engine::Ref<Engine::GameObject>& tile)>;
    /// Titles the reward panel and fills its grid with `count` tiles from `rent`, handed back through `release`;
    /// the no-rewards text shows where there are none.
    void FillRewardGrid(int count, TileRenter rent, TileReleaser release);
    /// The same with a plain reward tile for each of `rewards`, which must outlive the grid's use of them.
    void FillRewardGrid(const std::vector<Engine::Ref<GameReward>>& rewards);
    /// The same with a tile for each of `entries`: an entry with an ad gets the tile that multiplies it for the ad
    /// that `watchAd` plays. The list must outlive the grid's use of it.
    void FillRewardGrid(const std::vector<Engine::Ref<EndGameReward>>& entries,
                        std::function<void(const Engine::Ref<EndGameReward>&)> watchAd);
    /// The tiles in the grid, with an ad or without: hidden for the presentation, dropped in one after another from
    /// their moments of the timeline (the count is returned), and put back at rest.
    void HideRewardTiles();
    int AnimateRewardTiles();
    void ResetRewardTiles();

    Engine::Ref<Engine::RectTransform> m_Background;
    Engine::Ref<Engine::GameObject> m_HardModeBackground;
    Engine::Ref<Engine::CanvasGroup> m_GlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::Image> m_TopBackground;
    Engine::Ref<Engine::Text> m_WorldName;
    Engine::Ref<Engine::Text> m_WinVsLoseText;
    Engine::Ref<Engine::RectTransform> m_LeftWing;
    Engine::Ref<Engine::RectTransform> m_RightWing;
    Engine::Ref<Engine::Text> m_CampaignName;
    Engine::Ref<Engine::CanvasGroup> m_DifficultyCanvasGroup;
    Engine::Ref<Engine::Image> m_GlowUnderTop;
    std::vector<Engine::Ref<Engine::Image>> m_Borders;
    Engine::AnimationCurve m_HopAnimationCurve;
    Engine::Ref<Engine::GameObject> m_StarsParticlesObject;
    Engine::Ref<Engine::RectTransform> m_LeftStar;
    Engine::Ref<Engine::RectTransform> m_RightStar;
    std::vector<Engine::Ref<Engine::Image>> m_StarBackgrounds;
    std::vector<Engine::Ref<Engine::Image>> m_StarAnimations;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::AnimationCurve m_StarAnimationCurve;
    Engine::Ref<Engine::CanvasGroup> m_MiddleGlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<TitleWithBackgroundGUI> m_RewardTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardPooledGrid;
    Engine::Ref<Engine::GameObject> m_NoRewardsText;
    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ContinueButtonRectTransform;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Tarnwick::Core::SoundsManager::Sound m_WinSound;
    Tarnwick::Core::SoundsManager::Sound m_LoseSound;
    Tarnwick::Core::SoundsManager::Sound m_StarSound;
    float m_Dur = 0.016666668f;
    float m_EventPopupY = 0;
    float m_DefeatEventPopupY = 0;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<EndScreensGuiManager> m_EndScreensGuiManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<SearchForManager> m_SearchForManager;
    std::vector<Engine::Tween> m_TweenList;
    bool m_ReadyForStart = false;
    bool m_WinAnimation = false;
    /// The result's sound stops a menu sound that is playing.
    bool m_StopMenuSoundForResult = false;
    int m_StarCount = 0;

private:
    std::vector<Engine::Ref<Engine::CanvasGroup>> groups() const;

    float m_LeftWingX = 0;
    float m_RightWingX = 0;
};

}  // namespace Kelvo
