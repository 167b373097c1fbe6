#pragma once
#include <string>
#include <vector>

#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// What an offer's builder made of one offer: here only the picture its big window shows.
class StoreOfferTemplate : public Engine::Object {
public:
    /// The catalogue key of the offer's big picture; empty when it has none.
    std::string bigImage;
};

namespace Offers {

/// The player's offers: their templates, states, triggers and purchases.
// TODO(offers): the offers and their builders; until then there is no offer.
class OffersManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OffersManager>& type) {
        type.Name("Kelvo::Offers::OffersManager").Base<Tarnwick::Core::GameManager>();
    }

    const std::vector<Engine::Ref<StoreOfferTemplate>>& offerTemplates() const { return m_OfferTemplates; }

private:
    std::vector<Engine::Ref<StoreOfferTemplate>> m_OfferTemplates;
};

}  // namespace Offers
}  // namespace Kelvo
