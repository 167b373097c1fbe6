#pragma once
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/mission/runtime/GameFinishState.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class EffectAndAnimationManager;
class EndController;
class IPlayerVsPlayerMission;
class MissionManager;
class SeamlessLoadingOverlay;

/// The screen the mission shows when it ends. It stays over the last moments of the mission while the end effects
/// play behind it, shows a panel when an arena run ends at a checkpoint before its last wave or an animated win or
/// loss card after a versus match, offers a skip button, and then fades in its background and hands over to the
/// seamless loading cover and the menu.
class GameEndScreen : public Tarnwick::Core::GUIScreen {
public:
    static constexpr float kBackgroundFadeSeconds = 0.4f;
    static constexpr float kArenaFadeSeconds = 0.3f;
    /// The versus card's frame: its animations last whole numbers of these.
    static constexpr float kCardFrame = 1.0f / 60;

    static void Describe(Engine::Type<GameEndScreen>& type);
    void Construct(Engine::Ref<EndController> endController,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Ref<EffectAndAnimationManager> effectManager,
                   Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay);

    /// Keeps the state and asks for this screen.
    void ShowScreen(GameFinishState state);
    const std::optional<GameFinishState>& shownState() const { return m_GameFinishState; }
    /// Fades the background in and leaves for the menu; once for the screen's life.
    void StartFade();
    bool fading() const { return m_Fading; }
    void OnSkipButtonClicked();
    /// An arena run won before its last wave: the arena panel shows.
    bool ShowsArenaPanel() const;
    /// The versus card's title and hint, as the last show wrote them.
    const Engine::Ref<Engine::Text>& winLoseText() const { return m_WinLoseText; }
    const Engine::Ref<Engine::Text>& winLoseHint() const { return m_WinLoseHint; }

protected:
    void OnDestroy() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void LeaveForMenu();
    const IPlayerVsPlayerMission* versusMission() const;
    void HideVersusStuff();
    void PlayWinCard();
    void PlayLoseCard();
    void StopCard();
    /// Keeps a tween of the card, on unscaled time and after its delay.
    void Card(Engine::Tween tween, float delay);
    void CardCurve(Engine::Tween tween, float delay, const Engine::AnimationCurve& curve);
    Engine::Task<> SwapScenesOnceCovered();

    Engine::Ref<Engine::CanvasGroup> m_ArenaCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_WinLoseCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_BackgroundCanvasGroup;
    Engine::Ref<Engine::Image> m_WinLoseGlow;
    Engine::Ref<Engine::Image> m_WhiteHex;
    Engine::Ref<Engine::Image> m_WinLoseHex;
    Engine::Ref<Engine::Image> m_WinLoseIcon;
    Engine::Ref<Engine::Text> m_WinLoseText;
    Engine::Ref<Engine::Text> m_WinLoseHint;
    Engine::AnimationCurve m_VersusWinTextCurve;
    Engine::AnimationCurve m_VersusHintTextCurve;
    Engine::AnimationCurve m_VersusWhiteHexCurve;
    Engine::AnimationCurve m_VersusColorHexCurve;
    Engine::AnimationCurve m_VersusLoseTextCurve;
    Engine::AnimationCurve m_VersusLoseHintTextCurve;
    Engine::AnimationCurve m_VersusLoseIconCurve;
    Engine::Ref<Engine::Button> m_SkipButton;
    Engine::Ref<EndController> m_EndController;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<SeamlessLoadingOverlay> m_SeamlessLoadingOverlay;
    std::optional<GameFinishState> m_GameFinishState;
    bool m_IsWin = false;
    bool m_IsMultiplayerPlayerKilled = false;
    bool m_Fading = false;
    bool m_EventsConnected = false;
    Engine::Tween m_Tween;
    Engine::Tween m_ArenaTween;
    std::vector<Engine::Tween> m_WinLoseTween;
};

}  // namespace Kelvo
