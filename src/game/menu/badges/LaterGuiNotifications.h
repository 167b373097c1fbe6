#pragma once
#include "game/menu/badges/CampaignGuiNotifications.h"
#include "game/menu/badges/CratesGuiNotification.h"
#include "game/menu/badges/DailyOpsGuiNotification.h"
#include "game/menu/badges/DarkZoneGuiNotification.h"
#include "game/menu/badges/DealsGuiNotification.h"
#include "game/menu/badges/ExchangeGuiNotification.h"
#include "game/menu/badges/GoldStoreGuiNotification.h"
#include "game/menu/badges/GrowthFundGuiNotification.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/OffersGuiNotification.h"
#include "game/menu/badges/RaidGuiNotification.h"
#include "game/menu/badges/StoreGuiNotification.h"
#include "game/menu/events/EventsGuiNotification.h"
#include "game/menu/tasks/calendars/CalendarGuiNotification.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyOperationGuiNotification.h"
#include "game/menu/tasks/operations/OperationsGuiNotification.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksGuiNotification.h"
#include "game/social/alliances/badges/AllianceJoinRequestGuiNotification.h"
#include "game/social/alliances/badges/AllianceLevelGuiNotification.h"
#include "game/social/alliances/badges/AllianceStoreGuiNotification.h"

namespace Kelvo {

// The badges of features that the game does not have yet; each stays a class, as screens ask for a badge by class.
// TODO(arena)
// TODO(titans): the titans' kind reads its feature once that feature is built.

/// The arena has no badge of its own.
class ArenaGuiNotification final : public GuiNotificationOff {};
class TitanGuiNotification final : public GuiNotificationOff {};

}  // namespace Kelvo
