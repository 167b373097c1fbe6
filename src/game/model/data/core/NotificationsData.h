#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/menu/notifications/NotificationReminderType.h"
#include "game/menu/notifications/NotificationSetting.h"
#include "game/menu/notifications/NotificationType.h"
#include "game/model/records/core/NotificationsDataRaw.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

/// The player's notification switches and one-time reminders, kept on the server as two bit masks: bit n of the
/// enabled mask switches kind n on, bit n of the reminders mask marks reminder n used up. Every change sends both
/// masks whole with the next command buffer. The phone's permission is not its concern.
class NotificationsData : public Tarnwick::Core::DataAccessObject<NotificationsData, NotificationsDataRaw> {
public:
    static void Describe(Engine::Type<NotificationsData>& type) { type.Name("Kelvo::NotificationsData"); }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule);

    /// The lapsed-player kind counts as on whatever the mask holds.
    bool IsNotificationEnabled(NotificationType type) const;
    bool WasReminderConsumed(NotificationReminderType reminder) const;
    void ConsumeReminder(NotificationReminderType reminder);
    /// Switching a kind on also uses up the reminder that invites to it.
    void SetNotificationEnabled(NotificationType type, bool enabled);
    /// Every kind on or off; either way every reminder is used up.
    void SetAllNotificationsEnabled(bool enabled);

    /// The per-kind switches in the order the settings list them, answered by the manager that made them.
    std::vector<Engine::Ref<NotificationSetting>> settings;

private:
    void SendSettings();

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
};

}  // namespace Kelvo
