#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/WalletDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the amounts of every currency the player holds.
class WalletData : public Tarnwick::Core::DataAccessObject<WalletData, WalletDataRaw> {
public:
    static void Describe(Engine::Type<WalletData>& type) { type.Name("Kelvo::WalletData"); }
};

}  // namespace Kelvo
