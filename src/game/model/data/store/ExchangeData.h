#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/ExchangeDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the exchange's spins.
class ExchangeData : public Tarnwick::Core::DataAccessObject<ExchangeData, ExchangeDataRaw> {
public:
    static void Describe(Engine::Type<ExchangeData>& type) { type.Name("Kelvo::ExchangeData"); }
};

}  // namespace Kelvo
