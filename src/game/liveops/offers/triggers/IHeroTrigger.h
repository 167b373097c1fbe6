#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/liveops/offers/triggers/IOfferTrigger.h"

namespace Kelvo {

class Hero;

/// A trigger of a hero's offer. Several may want to fire at one moment; they enter the hero offer tournament, which
/// fires the best of them.
class IHeroTrigger {
public:
    virtual ~IHeroTrigger() = default;
    /// None while the roster lacks the hero.
    virtual const Engine::Ref<Hero>& hero() const = 0;
    /// The higher, the likelier to win the tournament.
    virtual int32_t score() const = 0;
    virtual void ExecuteAsWinnerOfTournament() = 0;
};

}  // namespace Kelvo
