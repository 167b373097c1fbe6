#include "game/model/data/core/InboxData.h"

KELVO_REGISTER(Kelvo::InboxData);
