#include "game/model/records/core/SettingsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Server-side settings: log uploads to support are allowed.
namespace Kelvo::Local {

namespace {

Engine::Json StartingSettings(const EndpointCall&) {
    SettingsDataRaw record;
    record.canSendLogs = true;
    return RecordJson(record);
}

const StoredSection settingsSection("settings", StartingSettings);

}  // namespace

}  // namespace Kelvo::Local
