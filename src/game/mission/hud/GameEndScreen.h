#pragma once
#include <optional>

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

/// The screen the mission shows when it ends. It stays over the last moments of the mission while the end effects
/// play behind it, offers a skip button, and then fades in its background and hands over to the menu.
// TODO(arena): the arena panel of a run that ended early; TODO(versus): the animated win or loss card.
class GameEndScreen : public Tarnwick::Core::GUIScreen {
public:
    static constexpr float kBackgroundFadeSeconds = 0.4f;

    static void Describe(Engine::Type<GameEndScreen>& type);
    void Construct(Engine::Ref<EndController> endController, Engine::Ref<EffectAndAnimationManager> effectManager);

    /// Keeps the state and asks for this screen.
    void ShowScreen(GameFinishState state);
    const std::optional<GameFinishState>& shownState() const { return m_GameFinishState; }
    /// Fades the background in and leaves for the menu; once for the screen's life.
    void StartFade();
    bool fading() const { return m_Fading; }
    void OnSkipButtonClicked();

protected:
    void OnDestroy() override;
    void Show() override;
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void LeaveForMenu();

    Engine::Ref<Engine::CanvasGroup> m_BackgroundCanvasGroup;
    Engine::Ref<Engine::Button> m_SkipButton;
    Engine::Ref<EndController> m_EndController;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    std::optional<GameFinishState> m_GameFinishState;
    bool m_Fading = false;
    bool m_EventsConnected = false;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
