#pragma once
#include <optional>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/mission/runtime/GameFinishState.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Kelvo {

class EffectAndAnimationManager;
class EndController;
class MissionManager;
class SeamlessLoadingOverlay;

/// The screen the mission shows when it ends. It stays over the last moments of the mission while the end effects
/// play behind it, shows a panel when an arena run ends at a checkpoint before its last wave, offers a skip
/// button, and then fades in its background and hands over to the seamless loading cover and the menu.
// TODO(versus): the animated win or loss card.
class GameEndScreen : public Tarnwick::Core::GUIScreen {
public:
    static constexpr float kBackgroundFadeSeconds = 0.4f;
    static constexpr float kArenaFadeSeconds = 0.3f;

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

protected:
    void OnDestroy() override;
    void Show() override;
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void LeaveForMenu();
    Engine::Task<> SwapScenesOnceCovered();

    Engine::Ref<Engine::CanvasGroup> m_ArenaCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_BackgroundCanvasGroup;
    Engine::Ref<Engine::Button> m_SkipButton;
    Engine::Ref<EndController> m_EndController;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<SeamlessLoadingOverlay> m_SeamlessLoadingOverlay;
    std::optional<GameFinishState> m_GameFinishState;
    bool m_Fading = false;
    bool m_EventsConnected = false;
    Engine::Tween m_Tween;
    Engine::Tween m_ArenaTween;
};

}  // namespace Kelvo
