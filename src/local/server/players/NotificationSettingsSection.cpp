#include "game/model/records/core/NotificationsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Notification switches: every kind enabled, no reminder used.
namespace Kelvo::Local {

namespace {

Engine::Json StartingNotificationSettings(const EndpointCall&) {
    NotificationsDataRaw record;
    record.enabledNotificationsMask = -1;
    return RecordJson(record);
}

const StoredSection notificationSettingsSection("notificationSettings", StartingNotificationSettings);

}  // namespace

}  // namespace Kelvo::Local
