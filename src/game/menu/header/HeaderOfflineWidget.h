#pragma once
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class OfflineManager;
class OfflineModeSettingsDialog;
class PlayerManager;

/// The offline mode's top bar, in place of the main one: the portrait, an "offline player" name, settings, and
/// a go-back-online button that slides in once going online is possible.
class HeaderOfflineWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderOfflineWidget>& type) {
        type.Name("Kelvo::HeaderOfflineWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_PlayerAvatar", &HeaderOfflineWidget::m_PlayerAvatar)
            .Field("m_PlayerNameText", &HeaderOfflineWidget::m_PlayerNameText)
            .Field("m_GoOnlineButton", &HeaderOfflineWidget::m_GoOnlineButton)
            .Field("m_SettingsButton", &HeaderOfflineWidget::m_SettingsButton);
    }
    /// The go-back-online button's height out of view and in view.
    static constexpr float kHiddenY = 350;
    static constexpr float kShownY = -41;

    static constexpr float kSlideSeconds = 0.3f;

    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<OfflineManager>> offlineManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnGoOnlineClicked();
    void OnSettingsClicked();
    Engine::Task<> GoOnline();
    /// Slides the go-back-online button in while the server answers, out while it does not.
    void ShowGoOnline(bool canSwitch);

    Engine::Ref<Engine::Image> m_PlayerAvatar;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Button> m_GoOnlineButton;
    Engine::Ref<Engine::Button> m_SettingsButton;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<OfflineManager> m_OfflineManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeSettingsDialog>> m_SettingsDialog;
    Engine::Disposable m_CanSwitchSubscription;
    Engine::Tween m_SlideTween;
    bool m_Switching = false;
};

}  // namespace Kelvo
