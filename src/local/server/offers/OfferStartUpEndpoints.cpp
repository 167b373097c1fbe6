#include "engine/data/JsonSerializer.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/offers/ServerOffers.h"

// The start-up offers' record: "addofferstartup" queues an offer presented after firing, once; "updateofferstartup"
// takes the client's whole record after a start-up chose its offer. Only offers the server knows are kept. Each
// start-up adds a history entry while its offer runs, so a player who comes back often outgrows any bound: the
// server keeps the latest entries, which are the ones that say whether an offer was shown as nearly ending.
namespace Kelvo::Local {

namespace {

constexpr size_t kMostKept = 64;

int AddOfferStartUp(EndpointCall& call) {
    const std::string offerId = call.Field("offerId");
    if (!ServerOffers::Find(call, offerId)) return ResultCode::BadRequest;
    auto record = PlayerRecords::Load<OfferStartUpDataRaw>(call, "offerStartUpData");
    auto& queue = record->offerList;
    if (std::ranges::find(queue, offerId) == queue.end() && queue.size() < kMostKept) queue.push_back(offerId);
    PlayerRecords::Store(call, "offerStartUpData", *record);
    return ResultCode::Success;
}

int UpdateOfferStartUp(EndpointCall& call) {
    OfferStartUpDataRaw record;
    try {
        Engine::JsonSerializer::ReadInto(Engine::Json::Parse(call.Field("newData")), record);
    } catch (const std::exception&) {
        return ResultCode::BadRequest;
    }
    if (record.offerList.size() > kMostKept) return ResultCode::BadRequest;
    if (record.history.size() > kMostKept)
        record.history.erase(record.history.begin(), record.history.end() - static_cast<ptrdiff_t>(kMostKept));
    for (const auto& id : record.offerList)
        if (!ServerOffers::Find(call, id)) return ResultCode::BadRequest;
    PlayerRecords::Store(call, "offerStartUpData", record);
    return ResultCode::Success;
}

const EndpointRegistration addOfferStartUp("addofferstartup", AddOfferStartUp);
const EndpointRegistration updateOfferStartUp("updateofferstartup", UpdateOfferStartUp);

}  // namespace

}  // namespace Kelvo::Local
