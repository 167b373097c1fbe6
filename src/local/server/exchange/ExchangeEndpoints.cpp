#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/exchange/ExchangeWheel.h"
#include "local/server/exchange/SpinDoubleAdReward.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/store/AllOrNothing.h"

// "exchangegold": the spin wheel. The server prices a paid spin from its own tables (the day's count, a running
// wheel discount, the VIP level's cap), gives the free spin only when it is due, and rolls the prize itself, raised
// by a running wheel bonus sale the game names; the posted cost must be the server's price. A retry gets the stored
// reply, so a spin is paid and won once.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "exchangeData";

int Refuse(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// Takes the paid spin's price from the wallet; false, taking nothing, when the posted cost is not the price or
/// the wallet holds less.
bool PaySpin(EndpointCall& call, ExchangeWheel& wheel, const ExchangeDataRaw& record) {
    const int32_t price = wheel.PriceOfNextSpin(record, call.Field("saleId"));
    if (MissionForms::Int(call.Field("cost")) != price) return false;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->hard < price) return false;
    wallet->hard -= price;
    PlayerRecords::Store(call, "wallet", *wallet);
    return true;
}

int ExchangeGold(EndpointCall& call) {
    auto record = PlayerRecords::Load<ExchangeDataRaw>(call, kSection);
    ExchangeWheel::StartNewDay(call, *record);
    ExchangeWheel wheel(call);
    const bool free = MissionForms::Flag(call.Field("isFree"));
    // Free or paid, the prize is one of the row of the paid spins made before this one.
    const int32_t spinIndex = record->spins;
    const bool firstOfDay = record->spins + wheel.FreeSpinsToday(*record) == 0;
    // The spin is paid only with a prize won.
    AllOrNothing spin(call.database);
    if (free) {
        if (!wheel.FreeSpinDue(*record)) return Refuse(call, "the free spin is not due");
        record->freeSpins = wheel.FreeSpinsToday(*record) + 1;
        record->freeSpinTimestamp = call.now;
    } else {
        if (!wheel.CanSpin(*record)) return Refuse(call, "the VIP level's spins of the day are used up");
        if (!PaySpin(call, wheel, *record)) return Refuse(call, "the spin costs another amount");
        record->spins += 1;
    }
    const auto rolled = wheel.Roll(spinIndex);
    if (!rolled) return Refuse(call, "the wheel has no prizes");
    const int32_t prize = wheel.RaisedPrize(*rolled, call.Field("rewardSaleId"));
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->soft += prize;
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, kSection, *record);
    SpinDoubleAdReward::Offer(call, firstOfDay ? prize : 0);
    spin.Keep();
    call.reply["softAmount"] = prize;
    return ResultCode::Success;
}

Engine::Json StartingExchange(const EndpointCall&) {
    ExchangeDataRaw record;
    return RecordJson(record);
}

const EndpointRegistration exchangeGold("exchangegold", ExchangeGold);
const AmendedSection<ExchangeDataRaw> exchangeDataSection(kSection, StartingExchange, ExchangeWheel::StartNewDay);

}  // namespace

}  // namespace Kelvo::Local
