#include "game/menu/inbox/InboxManager.h"

KELVO_REGISTER(Kelvo::InboxManager);
