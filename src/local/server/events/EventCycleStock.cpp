/*
 * Keeps each player's store record in step with the running cycles, without a timer: every Load
 * compares the stored cycle ids with those of the calendar. Where an id differs, the leftover
 * tokens are converted, the cycle's record is replaced by a fresh one and the result is stored.
 * The change of cycle thus takes effect for a player at the first load after it, and callers that
 * load before they write work on the running cycles.
 */
#include "local/server/events/EventCycleStock.h"

#include <string>

#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/events/EventCycleHeroes.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/store/TokenStock.h"

namespace Kelvo::Local {

namespace {

// Per hero that makes up to 30 cards for 120 tokens in one cycle.
constexpr int32_t kSeasonCards = 10;
constexpr int32_t kSeasonCardTokens = 40;
constexpr int32_t kSeasonCardPurchases = 3;

/// Turns the tokens of an ended cycle into soft currency; none to turn leaves the wallet untouched.
void ConvertTokens(EndpointCall& call, bool secondary, Engine::Json& playerData) {
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    int32_t& tokens = secondary ? wallet.record.secondaryEventTokens : wallet.record.primaryEventTokens;
    if (tokens <= 0) return;
    const char* row = secondary ? "convertSecondaryEventTokenToBucks" : "convertPrimaryEventTokenToBucks";
    // A cell that does not read as a number counts as 0, and so does a negative ratio below; the
    // tokens are then cleared with no soft currency added.
    const int64_t ratio = MissionForms::Int(PlayerRecords::Cell(call, "PlayerConstants", row, "value")).value_or(0);
    // Summed in 64 bits and capped at INT32_MAX, so a large balance cannot overflow. With 100
    // soft, 30 tokens and a ratio of 5 the result is 250.
    const int64_t soft =
        static_cast<int64_t>(wallet.record.soft) + static_cast<int64_t>(tokens) * std::max<int64_t>(ratio, 0);
    wallet.record.soft = static_cast<int32_t>(std::min<int64_t>(soft, INT32_MAX));
    tokens = 0;
    wallet.Write();
    if (playerData.Find("wallet")) playerData["wallet"] = wallet.Json();
}

/// The seasonal store also sells the cards of the season's heroes, a few at a time.
void AddHeroCards(EndpointCall& call, EventCycleDataRaw& data, const std::string& id) {
    for (const auto& hero :
         EventCycleHeroes::SeasonHeroes(EventCycleHeroes::Roster(call), EventCycleHeroes::CycleNumber(id))) {
        auto slot = Engine::New<EventCycleStoreItemRaw>();
        slot->item = Engine::New<DatabaseReward>();
        slot->item->type = RewardType::Card;
        slot->item->amount = kSeasonCards;
        slot->item->param = hero;
        slot->tokens = kSeasonCardTokens;
        slot->maxPurchases = kSeasonCardPurchases;
        data.slots.push_back(std::move(slot));
    }
}

/// A fresh record for the cycle `id`, or the kept one when it is that cycle's already.
bool RenewCycle(EndpointCall& call, Engine::Ref<EventCycleDataRaw>& data, const std::string& id, bool secondary,
                Engine::Json& playerData) {
    // The cycle id alone decides: the same id keeps purchases and flags as they are. A player
    // without a record goes on as well, and any tokens already in the wallet are converted.
    if (data && data->cycleId == id) return false;
    ConvertTokens(call, secondary, playerData);
    data = Engine::New<EventCycleDataRaw>();
    data->cycleId = id;
    data->slots = EventCycleStock::Slots(secondary);
    if (secondary) AddHeroCards(call, *data, id);
    return true;
}

}  // namespace

std::vector<Engine::Ref<EventCycleStoreItemRaw>> EventCycleStock::Slots(bool secondary) {
    using Slot = EventCycleStoreItemRaw;
    return TokenStock::Slots(secondary ? TokenStockName::SecondaryEvents : TokenStockName::PrimaryEvents,
                             TokenSlotColumns<Slot>{&Slot::tokens, nullptr, &Slot::guiValue, &Slot::costHard});
}

// Each cycle is renewed in a statement of its own, because a single `||` over both calls would
// skip the seasonal cycle whenever the primary one had changed.
bool EventCycleStock::Renew(EndpointCall& call, EventCyclesDataRaw& record, Engine::Json& playerData) {
    const EventCyclesDefinition cycles = EventCalendar::At(call.now);
    const bool primary = RenewCycle(call, record.primaryCycleData, cycles.primaryCycle->id, false, playerData);
    const bool secondary = cycles.secondaryCycle &&
                           RenewCycle(call, record.secondaryCycleData, cycles.secondaryCycle->id, true, playerData);
    return primary || secondary;
}

EventCyclesDataRaw EventCycleStock::Load(EndpointCall& call, Engine::Json& playerData) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, EventCycleStock::kSection);
    EventCyclesDataRaw record;
    if (stored) Engine::JsonSerializer::ReadInto(*stored, record);
    // Renew stands first so that it also runs when nothing is stored, filling the empty record
    // before it is written.
    if (Renew(call, record, playerData) || !stored) Store(call, record);
    return record;
}

// For callers without player data to send: the empty object holds no wallet, so a conversion
// changes just the stored one.
EventCyclesDataRaw EventCycleStock::Load(EndpointCall& call) {
    Engine::Json none = Engine::Json::Object();
    return Load(call, none);
}

void EventCycleStock::Store(EndpointCall& call, const EventCyclesDataRaw& record) {
    PlayerSections::Write(call.database, call.playerId, EventCycleStock::kSection, RecordJson(record));
}

// Load renews the record first, so the flag lands on the running cycle and not on one that has
// ended.
int EventCycleStock::MarkStoreShown(EndpointCall& call, bool secondary) {
    EventCyclesDataRaw record = Load(call);
    auto& cycle = secondary ? record.secondaryCycleData : record.primaryCycleData;
    if (!cycle) return ResultCode::BadRequest;
    cycle->storeShown = true;
    Store(call, record);
    return ResultCode::Success;
}

}  // namespace Kelvo::Local
