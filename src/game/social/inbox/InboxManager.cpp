/*
 * Registers InboxManager with the engine under its qualified name.
 */
#include "game/social/inbox/InboxManager.h"

KELVO_REGISTER(Kelvo::InboxManager);
