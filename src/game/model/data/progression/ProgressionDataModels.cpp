#include "game/model/data/progression/DailyOpsData.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/data/progression/OperationPacksData.h"

// The data models of this folder, registered so that containers and content find them by name.
KELVO_REGISTER(Kelvo::DailyOpsData);
KELVO_REGISTER(Kelvo::HeroAssemblyOperationData);
KELVO_REGISTER(Kelvo::HeroesData);
KELVO_REGISTER(Kelvo::MissionManagerData);
KELVO_REGISTER(Kelvo::OperationPacksData);
