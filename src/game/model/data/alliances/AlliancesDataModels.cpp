#include "game/model/data/alliances/AlliancePlayerData.h"

// The data models of this folder, registered so that containers and content find them by name.
KELVO_REGISTER(Kelvo::Alliances::AlliancePlayerData);
