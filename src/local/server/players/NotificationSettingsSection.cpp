#include "game/model/records/core/NotificationsDataRaw.h"
#include "local/server/items/HeroPurchase.h"
#include "local/server/players/PlayerSections.h"

// The player's notification switches and used reminders ("notificationSettings"), and the buffered command that
// replaces both masks ("changenotificationsettings"). A new player has every kind off and no reminder used.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "notificationSettings";

Engine::Json StartingNotificationSettings(const EndpointCall&) {
    const NotificationsDataRaw record;
    return RecordJson(record);
}

const StoredSection notificationSettingsSection(kSection, StartingNotificationSettings);

/// Both masks whole, each as the decimal text of a signed 32-bit value.
int ChangeNotificationSettings(EndpointCall& call, const Engine::Json& fields) {
    const auto enabled = IntField(fields, "notificationsValue");
    const auto reminders = IntField(fields, "remindersValue");
    if (!enabled || !reminders) return Refuse("changenotificationsettings", "both masks must be whole numbers");
    NotificationsDataRaw record;
    record.enabledNotificationsMask = *enabled;
    record.consumedRemindersMask = *reminders;
    PlayerSections::Write(call.database, call.playerId, kSection, RecordJson(record));
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("changenotificationsettings", ChangeNotificationSettings), true);

}  // namespace

}  // namespace Kelvo::Local
