#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/store/OfferDataRaw.h"

namespace Kelvo {
class OfferConfigRow;
}  // namespace Kelvo

namespace Kelvo::Local {

class GameDatabase;
struct EndpointCall;

/// The offers the server deals to a player beside those of "OfferConfig", and what it holds of every offer: the
/// player's offer states in the section "offersData", and whether an offer runs now.
class ServerOffers {
public:
    /// An operator's offer for a player: a row of "OfferConfig" sold under its own id from now for some hours. It
    /// runs at once, unless it is dealt `onEvent`: then it waits for its row's triggers on a live event's tiers,
    /// which the server points at the primary solo event running at `start`.
    static void Deal(GameDatabase& database, const std::string& playerId, const std::string& offerId,
                     const std::string& rowId, int64_t start, int64_t end, bool onEvent = false);
    /// The player's dealt offers not yet ended, each made from its row; a row the sheet lacks deals nothing.
    static std::vector<Engine::Ref<Offers::OfferDataRaw>> Dealt(EndpointCall& call);
    /// The offer of that id, dealt or configured; none for an unknown id. A dealt offer that has ended is found only
    /// `withEnded`, for a purchase paid at the store before it ended.
    static Engine::Ref<Offers::OfferDataRaw> Find(EndpointCall& call, const std::string& offerId,
                                                  bool withEnded = false);
    static Engine::Ref<PlayerOffersData> States(EndpointCall& call);
    static void Store(EndpointCall& call, PlayerOffersData& states);
    /// Fired and within its running window with stock left.
    static bool IsRunning(const Offers::OfferDataRaw& offer, PlayerOffersData& states, int64_t now);
    /// The tier its set offers now: the group's tier, or the set's last tier once the group has passed it.
    static bool IsCurrentTier(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states);
    /// A tier of its set rests (bought out, or in its pause), so no tier of the set may fire; a starter pack's set
    /// is never held back.
    static bool IsSetAsleep(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states);
    static PlayerOffersData::Window WindowOf(const Offers::OfferDataRaw& offer);

private:
    static Engine::Ref<Offers::OfferDataRaw> FromRow(const OfferConfigRow& row);
    /// The row's triggers that a dealt offer carries. On an event, those on the event's tiers, each naming the event.
    /// Otherwise it runs at once, fired by an immediate trigger first, keeping those its kind reads its hero, district
    /// or faction from.
    static std::vector<Engine::Ref<Offers::OfferTriggerDataRaw>> DealtTriggers(const OfferConfigRow& row,
                                                                               const std::string& eventId);
    static std::vector<Engine::Ref<Offers::OfferDataRaw>> DealtEndingAfter(EndpointCall& call, int64_t time);
    /// The rows of "OfferConfig" of the offer's base id in table order; none for a dealt offer, a set of its own.
    static std::vector<Engine::Ref<Offers::OfferDataRaw>> TierSet(EndpointCall& call,
                                                                  const Offers::OfferDataRaw& offer);
};

}  // namespace Kelvo::Local
