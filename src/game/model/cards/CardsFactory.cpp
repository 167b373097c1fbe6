/*
 * Chooses the card class for a table row by its CardType; only hero cards also get the factory's
 * weak link to the heroes.
 */
#include "game/model/cards/CardsFactory.h"

#include "game/model/cards/Card.h"

namespace Kelvo {

KELVO_REGISTER(CardsFactory);

Engine::Ref<Card> CardsFactory::Create(CardType type, const Engine::Ref<CardConfigRow>& row,
                                       const Engine::Weak<CardsData>& inventory) {
    switch (type) {
        case CardType::Hero:
            return Engine::New<HeroCard>(inventory, row, m_Heroes);
        case CardType::Item:
            return Engine::New<ItemCard>(inventory, row);
        case CardType::Catalyst:
            return Engine::New<CatalystCard>(inventory, row);
    }
    // Reached only by a value outside the enum, such as 3, which becomes an item card.
    return Engine::New<ItemCard>(inventory, row);
}

}  // namespace Kelvo
