/*
 * Declares the offer to enable notifications and the notice that they are denied as two separate
 * dialogs with the same picture handling but no common base beyond the GUI dialog. The offer
 * carries state from its initialisation to the player's answer, and its yes starts a coroutine
 * that may wait for the system's permission prompt. The notice just displays and closes.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/notifications/NotificationReminderType.h"
#include "game/menu/notifications/NotificationType.h"

namespace Kelvo {

class DialogCache;
class NotificationManager;

/// Offers to switch on the notifications of one kind (raids over, energy full, skill points full), with the time
/// until then. The caller fills the dialog cache's reminder slots before showing it.
class NotificationsEnableDialog : public Tarnwick::Core::GUIDialog {
public:
    // Each string is paired by hand with a member, and the compiler does not check that the two
    // names agree, so a renamed member needs a look here too.
    static void Describe(Engine::Type<NotificationsEnableDialog>& type) {
        type.Name("Kelvo::NotificationsEnableDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Image", &NotificationsEnableDialog::m_Image)
            .Field("m_Description", &NotificationsEnableDialog::m_Description)
            .Field("m_YesButton", &NotificationsEnableDialog::m_YesButton)
            .Field("m_CloseButton", &NotificationsEnableDialog::m_CloseButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<DialogCache> dialogCache, Engine::Ref<NotificationManager> notificationManager);

    /// The description of each reminder; the daily tasks have none.
    static const std::map<NotificationReminderType, std::string>& descriptions();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    // A click handler cannot await, so the task is started and let go; nothing here learns when it
    // finishes or how it ended.
    void OnYes() { SwitchOn().Forget(); }
    void OnClose();
    // Hides the dialog first, then enables the kinds at once or after a granted permission
    // request.
    Engine::Task<> SwitchOn();
    // Switches kinds on only; no kind is ever switched off here.
    void Enable(const std::vector<NotificationType>& settings);

    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_YesButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<NotificationManager> m_NotificationManager;
    // Handed to the textures loader on both showing and disabling, so it has to live as long as
    // the dialog.
    std::string m_LoadedTexture;
    // The kinds on offer, taken over at each initialisation and read when the player says yes.
    std::vector<NotificationType> m_Settings;
};

/// Tells the player that notifications are switched off in the system settings.
class NotificationsDeniedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<NotificationsDeniedDialog>& type) {
        type.Name("Kelvo::NotificationsDeniedDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Image", &NotificationsDeniedDialog::m_Image)
            .Field("m_Description", &NotificationsDeniedDialog::m_Description)
            .Field("m_CloseButton", &NotificationsDeniedDialog::m_CloseButton);
    }
    // The textures loader is the sole dependency and is used unchecked when the dialog
    // initialises, so it must be set by then.
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader);
    }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnClose();

    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
