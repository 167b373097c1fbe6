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
#include "game/modes/titans/gui/TitanGuiNotification.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksGuiNotification.h"
#include "game/social/alliances/badges/AllianceJoinRequestGuiNotification.h"
#include "game/social/alliances/badges/AllianceLevelGuiNotification.h"
#include "game/social/alliances/badges/AllianceStoreGuiNotification.h"

namespace Kelvo {

/// The arena has no badge of its own: its button and screen show what is on offer. It stays a class, as screens
/// ask for a badge by class.
class ArenaGuiNotification final : public GuiNotificationOff {};

}  // namespace Kelvo
