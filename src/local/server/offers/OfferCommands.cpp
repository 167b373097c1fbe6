#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/offers/ServerOffers.h"

// The offer commands: an offer fired, was shown, or was expired by a competing one. An offer fires only when it is
// free to (not running, not resting, nor its tier set resting), is the tier its set offers now, and the player has
// reached its level; the server keeps the trigger time that
// its own clock reads.
namespace Kelvo::Local {

namespace {

int TriggerOffer(EndpointCall& call, const Engine::Json& fields) {
    const auto offer = ServerOffers::Find(call, MissionForms::Text(fields, "offerId"));
    if (!offer) return ResultCode::BadRequest;
    auto states = ServerOffers::States(call);
    if (states->GetState(offer->offerId, call.now, ServerOffers::WindowOf(*offer)) !=
        PlayerOffersData::OfferState::Before)
        return ResultCode::BadRequest;
    if (!ServerOffers::IsCurrentTier(call, *offer, *states) || ServerOffers::IsSetAsleep(call, *offer, *states))
        return ResultCode::BadRequest;
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    if (player->levelIndex + 1 < offer->minPlayerLevel) return ResultCode::BadRequest;
    if (offer->triggerableEndTime > 0 &&
        (call.now < offer->triggerableStartTime || call.now >= offer->triggerableEndTime))
        return ResultCode::BadRequest;
    states->RecordOfferTriggerTime(offer->offerId, call.now);
    ServerOffers::Store(call, *states);
    return ResultCode::Success;
}

int MarkOffer(EndpointCall& call, const Engine::Json& fields, void (PlayerOffersData::*mark)(const std::string&)) {
    // The game's buffer may carry the mark past the end of a dealt offer, to the next start: the offer was the
    // player's, and marking it changes no sale.
    const auto offer = ServerOffers::Find(call, MissionForms::Text(fields, "offerId"), true);
    if (!offer) return ResultCode::BadRequest;
    auto states = ServerOffers::States(call);
    ((*states).*mark)(offer->offerId);
    ServerOffers::Store(call, *states);
    return ResultCode::Success;
}

int OfferShown(EndpointCall& call, const Engine::Json& fields) {
    return MarkOffer(call, fields, &PlayerOffersData::SetShowed);
}

int OfferExpired(EndpointCall& call, const Engine::Json& fields) {
    return MarkOffer(call, fields, &PlayerOffersData::SetExpired);
}

const bool registered =
    (ServerEndpoints::AddCommand("triggeroffer", TriggerOffer), ServerEndpoints::AddCommand("offershown", OfferShown),
     ServerEndpoints::AddCommand("offerexpired", OfferExpired), true);

}  // namespace

}  // namespace Kelvo::Local
