#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

namespace Offers {
class Offer;
}

/// What stands at one position of the offers tab.
class OfferTabRecordData : public Engine::Object {};

/// A running offer's record.
class OfferOfferTabRecordData : public OfferTabRecordData {
public:
    explicit OfferOfferTabRecordData(Engine::Ref<Offers::Offer> shown) : offer(std::move(shown)) {}
    Engine::Ref<Offers::Offer> offer;
};

/// The growth fund's record, after the offers.
class GrowthFundOfferTabRecordData : public OfferTabRecordData {};

/// The alien gift's record, last.
class AlienGiftOfferTabRecordData : public OfferTabRecordData {};

}  // namespace Kelvo
