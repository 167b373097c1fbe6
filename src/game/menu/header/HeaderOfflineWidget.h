#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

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

    void Construct(Engine::Ref<PlayerManager> playerManager) { m_PlayerManager = std::move(playerManager); }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnGoOnlineClicked();
    void OnSettingsClicked();

    Engine::Ref<Engine::Image> m_PlayerAvatar;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Button> m_GoOnlineButton;
    Engine::Ref<Engine::Button> m_SettingsButton;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

}  // namespace Kelvo
