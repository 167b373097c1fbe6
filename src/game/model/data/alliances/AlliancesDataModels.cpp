#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/alliances/AlliancePowerFightData.h"

// The data models of this folder, registered so that containers and content find them by name.
KELVO_REGISTER(Kelvo::Alliances::AlliancePlayerData);
KELVO_REGISTER(Kelvo::Alliances::AlliancePowerFightData);
