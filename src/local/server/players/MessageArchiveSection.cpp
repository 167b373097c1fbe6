/*
 * Pairs the "messageArchive" key with a function that turns a default-built record into the
 * section's starting JSON.
 */
#include "game/model/records/core/MessageArchiveDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The inbox archive: empty.
namespace Kelvo::Local {

namespace {

Engine::Json StartingMessageArchive(const EndpointCall&) {
    MessageArchiveDataRaw record;
    return RecordJson(record);
}

const StoredSection messageArchiveSection("messageArchive", StartingMessageArchive);

}  // namespace

}  // namespace Kelvo::Local
