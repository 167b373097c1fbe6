/*
 * Registers thirty store record types with the engine, one line for each type, and holds no other
 * code. The fourteen headers supply the types, and some bring in more than one, so the list of
 * registrations is longer than the list of includes. No namespace is opened here, so each type is
 * written with its full qualification, including the inner namespaces and, for the last one, the
 * enclosing class.
 */
#include "game/model/records/store/AlienGiftDataRaw.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/records/store/DailyGoldDataRaw.h"
#include "game/model/records/store/DealsDataRaw.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/records/store/ExchangeDataRaw.h"
#include "game/model/records/store/FreeGoldDataRaw.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"
#include "game/model/records/store/PlayerOffersDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"

// The records of this folder, registered so that replies and stored copies find their classes by name.
KELVO_REGISTER(Kelvo::AlienGiftDataRaw);
KELVO_REGISTER(Kelvo::BlackMarketDataRaw);
KELVO_REGISTER(Kelvo::CalendarDayDataRaw);
KELVO_REGISTER(Kelvo::CalendarDataRaw);
KELVO_REGISTER(Kelvo::CalendarsDataRaw);
KELVO_REGISTER(Kelvo::DailyGoldDataRaw);
KELVO_REGISTER(Kelvo::DealItemRaw);
KELVO_REGISTER(Kelvo::DealsDataRaw);
KELVO_REGISTER(Kelvo::EventCycleDataRaw);
KELVO_REGISTER(Kelvo::EventCyclesDataRaw);
KELVO_REGISTER(Kelvo::ExchangeDataRaw);
KELVO_REGISTER(Kelvo::FreeGoldDataRaw);
KELVO_REGISTER(Kelvo::OneFundDataRaw);
KELVO_REGISTER(Kelvo::GrowthFundsDataRaw);
// The trigger record has its own registration beside the offer record; both are in the inner
// Offers namespace.
KELVO_REGISTER(Kelvo::Offers::OfferTriggerDataRaw);
KELVO_REGISTER(Kelvo::Offers::OfferDataRaw);
KELVO_REGISTER(Kelvo::MysteriousCalendar::CalendarDatabaseReward);
KELVO_REGISTER(Kelvo::MysteriousCalendar::MysteriousCalendarDataRaw);
KELVO_REGISTER(Kelvo::OfferStartUpDataRaw);
KELVO_REGISTER(Kelvo::Offers::OfferPurchasesDataRaw);
KELVO_REGISTER(Kelvo::Offers::PlayerOffersDataRaw);
KELVO_REGISTER(Kelvo::StoreItemRaw);
KELVO_REGISTER(Kelvo::BoughtStoreItemRaw);
KELVO_REGISTER(Kelvo::ArenaStoreItemRaw);
KELVO_REGISTER(Kelvo::BlackMarketStoreItemRaw);
KELVO_REGISTER(Kelvo::DarkZoneStoreItemRaw);
KELVO_REGISTER(Kelvo::EventCycleStoreItemRaw);
KELVO_REGISTER(Kelvo::PVP::MultiplayerStoreItemRaw);
KELVO_REGISTER(Kelvo::Alliances::AllianceStoreItemRaw);
// This type is nested in OfferStartUpDataRaw and has its own registration, separate from that of
// the enclosing class.
KELVO_REGISTER(Kelvo::OfferStartUpDataRaw::HistoryShown);
