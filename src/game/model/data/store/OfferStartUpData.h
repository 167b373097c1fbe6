#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the sequence of offers shown at start-up, and which were shown.
class OfferStartUpData : public Tarnwick::Core::DataAccessObject<OfferStartUpData, OfferStartUpDataRaw> {
public:
    static void Describe(Engine::Type<OfferStartUpData>& type) { type.Name("Kelvo::OfferStartUpData"); }
};

}  // namespace Kelvo
