/*
 * Holds only the registrations of seven data models and no logic. OfferStartUpData and
 * PlayerOffersData have none in their own sources, so they depend on their lines here.
 */
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/store/AlienGiftData.h"
#include "game/model/data/store/BlackMarketData.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/DailyGoldData.h"
#include "game/model/data/store/FreeGoldData.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/data/store/OfferStartUpData.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"

// The data models of this folder, registered so that containers and content find them by name.
KELVO_REGISTER(Kelvo::AlienGiftData);
KELVO_REGISTER(Kelvo::BlackMarketData);
KELVO_REGISTER(Kelvo::DailyGoldData);
KELVO_REGISTER(Kelvo::FreeGoldData);
// This model's header only forward-declares the types its Construct takes, such as PlayerManager
// and TutorialManager; their full definitions come from the includes above.
KELVO_REGISTER(Kelvo::MysteriousCalendar::MysteriousCalendarData);
KELVO_REGISTER(Kelvo::OfferStartUpData);
KELVO_REGISTER(Kelvo::PlayerOffersData);
