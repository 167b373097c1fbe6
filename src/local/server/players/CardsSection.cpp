#include "game/model/records/core/CardsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Hero cards: none held at first.
namespace Kelvo::Local {

namespace {

Engine::Json StartingCards(const EndpointCall&) {
    CardsDataRaw record;
    return RecordJson(record);
}

const StoredSection cardsSection("cards", StartingCards);

}  // namespace

}  // namespace Kelvo::Local
