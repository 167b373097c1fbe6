/*
 * Registers the three non-template alliance records with the engine's type system.
 */
#include "framework/server/alliance/AllianceRecords.h"

namespace Tarnwick::Core {

KELVO_REGISTER(AllianceDataRaw);
KELVO_REGISTER(AlliancePlayerDataRaw);
KELVO_REGISTER(JoinAllianceRequestDataRaw);

}  // namespace Tarnwick::Core
