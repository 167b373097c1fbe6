/*
 * Registers the inbox record with the engine from a single source file.
 */
#include "game/model/records/core/InboxDataRaw.h"

KELVO_REGISTER(Kelvo::InboxDataRaw);
