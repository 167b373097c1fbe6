#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/cards/CardType.h"

namespace Kelvo {

class Card;
class CardsData;
class CardConfigRow;
class HeroManager;

/// Makes the card object of a table row by its type: a hero, item or catalyst card.
class CardsFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<CardsFactory>& type) { type.Name("Kelvo::CardsFactory"); }

    CardsFactory() = default;
    /// Hero cards find their heroes through `heroes`.
    explicit CardsFactory(Engine::Weak<HeroManager> heroes) : m_Heroes(std::move(heroes)) {}

    virtual Engine::Ref<Card> Create(CardType type, const Engine::Ref<CardConfigRow>& row,
                                     const Engine::Weak<CardsData>& inventory);

private:
    Engine::Weak<HeroManager> m_Heroes;
};

}  // namespace Kelvo
