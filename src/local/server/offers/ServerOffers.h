#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/store/OfferDataRaw.h"

namespace Kelvo {
class OfferConfigRow;
class PlayerOffersData;
}  // namespace Kelvo

namespace Kelvo::Local {

class GameDatabase;
struct EndpointCall;

/// The offers the server deals to a player beside those of "OfferConfig", and what it holds of every offer: the
/// player's offer states in the section "offersData", and whether an offer runs now.
class ServerOffers {
public:
    /// An operator's offer for a player: a row of "OfferConfig" sold under its own id from now for some hours.
    static void Deal(GameDatabase& database, const std::string& playerId, const std::string& offerId,
                     const std::string& rowId, int64_t start, int64_t end);
    /// The player's dealt offers not yet ended, each made from its row; a row the sheet lacks deals nothing.
    static std::vector<Engine::Ref<Offers::OfferDataRaw>> Dealt(EndpointCall& call);
    /// The offer of that id, dealt or configured; none for an unknown id.
    static Engine::Ref<Offers::OfferDataRaw> Find(EndpointCall& call, const std::string& offerId);
    static Engine::Ref<PlayerOffersData> States(EndpointCall& call);
    static void Store(EndpointCall& call, PlayerOffersData& states);
    /// Fired and within its running window with stock left.
    static bool IsRunning(const Offers::OfferDataRaw& offer, PlayerOffersData& states, int64_t now);

private:
    static Engine::Ref<Offers::OfferDataRaw> FromRow(const OfferConfigRow& row);
};

}  // namespace Kelvo::Local
