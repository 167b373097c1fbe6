#pragma once
#include "game/menu/offers/OfferItemBoxGui.h"

namespace Kelvo {

/// One box of the faction month pack: the hero's weapon or ability, its name and picture over a glow in the hero's
/// colour.
class OfferFactionMonthHeroBoxGui : public OfferItemBoxGui {
public:
    static void Describe(Engine::Type<OfferFactionMonthHeroBoxGui>& type) {
        type.Name("Kelvo::OfferFactionMonthHeroBoxGui").Base<OfferItemBoxGui>();
    }
    OfferFactionMonthHeroBoxGui() : OfferItemBoxGui({180, 180}) {}

    void Initialize(const IItem& item, Engine::Color heroColor) { ShowItem(item, heroColor); }
};

}  // namespace Kelvo
