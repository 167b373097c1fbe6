/*
 * Stores the offers dealt to single players and turns them, or plain rows of the OfferConfig
 * sheet, into the offer records that get triggered and sold. Deal writes an offer with its window,
 * and DealtEndingAfter reads it back, joins it to its row and overrides some of the row's values.
 * What a player did with an offer is kept apart in the "offersData" section: States loads it, and
 * changes made to it last only once Store is called. The checks on running, tier and sleep combine
 * an offer with those states.
 */
#include "local/server/offers/ServerOffers.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/data/JsonSerializer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/tables/store/OfferConfig.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// Runs on the reading path as well as in Deal, because a player's offers may be asked for before
// one was ever dealt. EventOf relies on its caller having done this.
void CreateTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS dealt_offers (player TEXT NOT NULL, id TEXT NOT NULL, row TEXT NOT NULL, "
        "starts INTEGER NOT NULL, ends INTEGER NOT NULL, PRIMARY KEY (player, id))");
    // Beside the offers, so that the offers of a database written before keep their table as it was.
    database.Execute(
        "CREATE TABLE IF NOT EXISTS dealt_offer_events (player TEXT NOT NULL, id TEXT NOT NULL, event TEXT NOT NULL, "
        "PRIMARY KEY (player, id))");
}

// The trigger kinds that wait on the tiers of one live event, named by its id in their parameter.
constexpr std::array kEventTierTriggers = {"EventHeroPack", "ReachedEventTier"};

// The player and id are the table's key, so there is at most one row. An empty result means the
// offer was not dealt on an event, and DealtTriggers chooses its triggers by that.
std::string EventOf(GameDatabase& database, const std::string& playerId, const std::string& offerId) {
    for (const auto& stored :
         database.Query("SELECT event FROM dealt_offer_events WHERE player = ? AND id = ?", {playerId, offerId}))
        return stored.at(0).value_or("");
    return {};
}

// An empty cell means no rewards and must not reach the parser.
std::vector<Engine::Ref<DatabaseReward>> ParseRewards(const std::string& text) {
    if (text.empty()) return {};
    return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(text);
}

// The trigger kinds that an offer's kind reads its hero, district or faction from.
constexpr std::array kNamingTriggers = {"heroOffer", "EventHeroPack", "UnlockedDistrict", "FactionMonthEvent"};

// The row's triggers of those kinds, as the game reads a row's: a text parameter as it stands, any other as JSON;
// an event's id, when given, is set in each parameter.
template <size_t N>
std::vector<Engine::Ref<Offers::OfferTriggerDataRaw>> RowTriggers(const OfferConfigRow& row,
                                                                  const std::array<const char*, N>& kinds,
                                                                  const std::string& eventId) {
    std::vector<Engine::Ref<Offers::OfferTriggerDataRaw>> triggers;
    if (row.triggers().empty()) return triggers;
    const Engine::Json objects = Engine::Json::Parse(row.triggers());
    // The cell is a list of objects whose member names are trigger kinds and whose values are
    // their parameters, so one object may hold several triggers.
    for (const Engine::Json& object : objects.items())
        for (const Engine::JsonMember& member : object.members()) {
            // Other kinds are left out, so a dealt offer does not carry the row's remaining
            // conditions.
            if (std::ranges::find(kinds, member.key) == kinds.end()) continue;
            Engine::Json parameter = member.value;
            // With event "e7", a parameter {"tier": 3} becomes {"tier": 3, "eventId": "e7"}. The
            // change is made on a copy, as the parsed row is being iterated.
            if (!eventId.empty()) parameter["eventId"] = eventId;
            auto trigger = Engine::New<Offers::OfferTriggerDataRaw>();
            trigger->type = member.key;
            trigger->x = parameter.kind() == Engine::JsonKind::String ? parameter.AsString() : parameter.Dump();
            triggers.push_back(trigger);
        }
    return triggers;
}

// The sheet gives durations in hours. The result is cut to whole seconds, so 1.5 hours give 5400.
int32_t Seconds(float hours) { return static_cast<int32_t>(hours * 3600.0f); }

}  // namespace

// Dealing an id the player already has replaces its row and window. The start is inside the window
// and the end is not. With onEvent, the event is looked up from the start time, so the start has
// to be the event's own moment.
void ServerOffers::Deal(GameDatabase& database, const std::string& playerId, const std::string& offerId,
                        const std::string& rowId, int64_t start, int64_t end, bool onEvent) {
    CreateTable(database);
    database.Execute("INSERT OR REPLACE INTO dealt_offers (player, id, row, starts, ends) VALUES (?, ?, ?, ?, ?)",
                     {playerId, offerId, rowId, std::to_string(start), std::to_string(end)});
    // The old event goes in either case: an offer dealt again without one must not keep it, and
    // the plain INSERT below would fail on an existing key.
    database.Execute("DELETE FROM dealt_offer_events WHERE player = ? AND id = ?", {playerId, offerId});
    if (onEvent)
        database.Execute("INSERT INTO dealt_offer_events (player, id, event) VALUES (?, ?, ?)",
                         {playerId, offerId, EventCalendar::SoloEventAt(start)});
    // An offer dealt again is a new offer: what the player's last one of that id was triggered, shown, bought and
    // ended at no longer holds it in its window or its pause before the next.
    auto states = PlayerSections::Read(database, playerId, "offersData");
    // A player without stored offer states has nothing to forget, so nothing is written.
    if (!states || !states->Find("offersData")) return;
    (*states)["offersData"].Remove(offerId);
    PlayerSections::Write(database, playerId, "offersData", *states);
}

// Copies the row's values, with duration and delay still in hours until WindowOf converts them.
// Triggers, the triggerable times and the purchase deadline are not set here; DealtEndingAfter
// adds them for dealt offers.
Engine::Ref<Offers::OfferDataRaw> ServerOffers::FromRow(const OfferConfigRow& row) {
    auto offer = Engine::New<Offers::OfferDataRaw>();
    offer->offerId = row.ID();
    offer->baseId = row.baseId();
    offer->type = row.type();
    offer->localizationId = row.localizationId();
    offer->descriptionId = row.descriptionId();
    offer->bigImageId = row.imageId();
    offer->smallImageId = row.promoImageId();
    offer->duration = row.duration();
    offer->delay = row.delay();
    offer->hardPrice = row.goldPrice();
    offer->previousGoldPrice = row.previousGoldPrice();
    offer->storeId = row.storeId();
    offer->storeId2 = row.storeId2();
    offer->previousStoreId = row.previousStoreId();
    offer->previousStoreId2 = row.previousStoreId2();
    offer->look = row.look();
    offer->showVipInRewards = row.vipInRewards();
    offer->stockLimit = row.stockLimit();
    offer->minPlayerLevel = row.minTeamLevel();
    offer->rewards = ParseRewards(row.rewards());
    offer->rewards2 = ParseRewards(row.rewards2());
    offer->group = row.group();
    offer->tier = row.tier();
    offer->valuePercent = row.valuePercent();
    return offer;
}

std::vector<Engine::Ref<Offers::OfferTriggerDataRaw>> ServerOffers::DealtTriggers(const OfferConfigRow& row,
                                                                                  const std::string& eventId) {
    // On an event the offer waits for that event's tiers, so it gets no immediate trigger.
    if (!eventId.empty()) return RowTriggers(row, kEventTierTriggers, eventId);
    auto triggers = RowTriggers(row, kNamingTriggers, eventId);
    // Without an event, the naming triggers stay for what they name and an immediate one goes
    // first to fire the offer. A row that names nothing gets no triggers at all.
    if (triggers.empty()) return triggers;
    auto immediate = Engine::New<Offers::OfferTriggerDataRaw>();
    immediate->type = "immediate";
    triggers.insert(triggers.begin(), std::move(immediate));
    return triggers;
}

std::vector<Engine::Ref<Offers::OfferDataRaw>> ServerOffers::Dealt(EndpointCall& call) {
    return DealtEndingAfter(call, call.now);
}

// An offer that ends exactly at the given time is already left out, matching the end test in
// IsRunning.
std::vector<Engine::Ref<Offers::OfferDataRaw>> ServerOffers::DealtEndingAfter(EndpointCall& call, int64_t time) {
    CreateTable(call.database);
    std::vector<Engine::Ref<Offers::OfferDataRaw>> offers;
    for (const auto& stored :
         call.database.Query("SELECT id, row, starts, ends FROM dealt_offers WHERE player = ? AND ends > ? ORDER BY id",
                             {call.playerId, std::to_string(time)})) {
        const auto row =
            PlayerRecords::Find<OfferConfigRow>(call, "OfferConfig", stored.at(1).value_or(""), &OfferConfigRow::ID);
        // An offer whose row is no longer in the sheet is passed over, but its record stays in the
        // table.
        if (!row) continue;
        auto offer = FromRow(*row);
        // A dealt offer is a tier set of its own, running in the window it was dealt for, also once a trigger has
        // fired it, for the player it was dealt to whatever their level.
        offer->offerId = offer->baseId = stored.at(0).value_or("");
        // An empty group makes TierSet return nothing, so no sleeping set holds the offer back and
        // its own tier counts as the highest.
        offer->group.clear();
        offer->minPlayerLevel = 0;
        offer->tier = 1;
        offer->triggerableStartTime = std::stoll(stored.at(2).value_or("0"));
        offer->triggerableEndTime = std::stoll(stored.at(3).value_or("0"));
        // WindowOf passes this end on, so the offer's state is judged with the dealt window as
        // well as its duration.
        offer->purchasableTillTimestamp = offer->triggerableEndTime;
        offer->triggers = DealtTriggers(*row, EventOf(call.database, call.playerId, offer->offerId));
        offers.push_back(offer);
    }
    return offers;
}

// A dealt offer hides a sheet row with the same id. Once it has ended and withEnded is false, the
// search goes on to the sheet, and the result is null when no row has the id either.
Engine::Ref<Offers::OfferDataRaw> ServerOffers::Find(EndpointCall& call, const std::string& offerId, bool withEnded) {
    // The smallest possible time lets every stored end pass the query's comparison, bar that value
    // itself.
    for (auto& offer : DealtEndingAfter(call, withEnded ? std::numeric_limits<int64_t>::min() : call.now))
        if (offer->offerId == offerId) return offer;
    const auto row = PlayerRecords::Find<OfferConfigRow>(call, "OfferConfig", offerId, &OfferConfigRow::ID);
    return row ? FromRow(*row) : nullptr;
}

Engine::Ref<PlayerOffersData> ServerOffers::States(EndpointCall& call) {
    auto states = Engine::New<PlayerOffersData>();
    states->Load(PlayerRecords::Load<Offers::PlayerOffersDataRaw>(call, "offersData"));
    return states;
}

void ServerOffers::Store(EndpointCall& call, PlayerOffersData& states) {
    PlayerRecords::Store(call, "offersData", states.raw());
}

bool ServerOffers::IsRunning(const Offers::OfferDataRaw& offer, PlayerOffersData& states, int64_t now) {
    const int64_t triggered = states.GetOfferLastTriggerTimestamp(offer.offerId);
    // An offer that has not been triggered does not run, even inside its window.
    if (triggered <= 0) return false;
    // A dealt offer without triggers runs no longer than the window it was dealt for.
    if (offer.triggerableEndTime > 0 && (now < offer.triggerableStartTime || now >= offer.triggerableEndTime))
        return false;
    return states.GetState(offer.offerId, now, WindowOf(offer)) == PlayerOffersData::OfferState::Triggered;
}

// IsRunning and IsSetAsleep both take their limits from here, so they measure an offer's run and
// its pause alike.
PlayerOffersData::Window ServerOffers::WindowOf(const Offers::OfferDataRaw& offer) {
    return PlayerOffersData::Window{Seconds(offer.duration), Seconds(offer.delay), offer.stockLimit,
                                    offer.purchasableTillTimestamp};
}

std::vector<Engine::Ref<Offers::OfferDataRaw>> ServerOffers::TierSet(EndpointCall& call,
                                                                     const Offers::OfferDataRaw& offer) {
    // The group only tells whether the offer has tiers; the members are found by the shared
    // baseId. Each call goes through the whole sheet again.
    if (offer.group.empty()) return {};
    std::vector<Engine::Ref<Offers::OfferDataRaw>> set;
    for (const OfferConfigRow& row : PlayerRecords::Rows<OfferConfigRow>(call, "OfferConfig"))
        if (row.baseId() == offer.baseId) set.push_back(FromRow(row));
    return set;
}

// The offer has to be the tier the player reached, or the top one once the player is past it. With
// tiers 1 to 3, a player at 2 gets only tier 2, and a player at 4 still gets tier 3. Starting from
// the offer's own tier lets one without a set count as its own highest.
bool ServerOffers::IsCurrentTier(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states) {
    const int32_t reached = states.GetGroupTier(offer.group);
    int32_t highest = offer.tier;
    for (const auto& tier : TierSet(call, offer)) highest = std::max(highest, tier->tier);
    return offer.tier == reached || (offer.tier == highest && highest < reached);
}

// A set rests as a whole: when one tier is in its pause after a run, the others are held back too.
bool ServerOffers::IsSetAsleep(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states) {
    const auto set = TierSet(call, offer);
    // A starter pack's set is never held back.
    const auto first =
        std::min_element(set.begin(), set.end(), [](const auto& a, const auto& b) { return a->tier < b->tier; });
    // The lowest tier's type speaks for the whole set. The test for an empty set has to come
    // first, as there is then no element to read.
    if (first == set.end() || (*first)->type == "StarterPackOffer") return false;
    return std::any_of(set.begin(), set.end(), [&](const auto& tier) {
        return states.GetState(tier->offerId, call.now, WindowOf(*tier)) == PlayerOffersData::OfferState::Sleep;
    });
}

}  // namespace Kelvo::Local
