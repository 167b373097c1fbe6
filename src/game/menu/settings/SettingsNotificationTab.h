#pragma once
#include "game/menu/settings/SettingRowsTab.h"

namespace Kelvo {

class NotificationManager;
class VipManager;

/// The settings page of the notifications: an on/off row for each kind the player may be told of. A row reads the
/// player's switch together with the phone's permission, so every row reads off while the permission is missing;
/// when a switch has been dealt with (asked, refused, or the first switch-on that turns every kind on) the rows in
/// view show the real state again.
class SettingsNotificationTab : public SettingRowsTab {
public:
    static void Describe(Engine::Type<SettingsNotificationTab>& type) {
        type.Name("Kelvo::SettingsNotificationTab").Base<SettingRowsTab>();
    }
    void Construct(Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void BuildRows();
    void OnSettingsChanged() { RedrawRows(); }

    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
};

}  // namespace Kelvo
