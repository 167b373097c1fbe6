#pragma once
#include "framework/gui/tabs/GUIDialogWithTabs.h"
#include "game/menu/settings/SettingsDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class GuiNotification;
class GuiNotificationManager;
class PlayerManager;

/// A tab button of the profile: it stands and lights as the settings' buttons do.
class ProfileTopButton : public SettingsTopButton {
public:
    static void Describe(Engine::Type<ProfileTopButton>& type) {
        type.Name("Kelvo::ProfileTopButton").Base<SettingsTopButton>();
    }
};

/// The player's own profile: the profile page and the inbox, each under a badged button, with the build and the
/// player's id below.
class ProfileDialog : public Tarnwick::Core::GUIDialogWithTabs {
public:
    static void Describe(Engine::Type<ProfileDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications);

    static constexpr int kProfileTab = 0;
    static constexpr int kInboxTab = 1;
    /// Opens the dialog on a tab: 0 the profile, 1 the inbox.
    void ShowDialog(int tabIndex);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void UpdateNotifications(Engine::Ref<GuiNotification> changed);
    void OnCloseClicked();

    Engine::Ref<Engine::GameObject> m_ProfileNotification;
    Engine::Ref<Engine::GameObject> m_InboxNotification;
    Engine::Ref<Engine::Text> m_AppVersionText;
    Engine::Ref<Engine::Text> m_PlayerIdText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
};

}  // namespace Kelvo
