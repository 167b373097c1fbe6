#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/AlienGiftDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: when the alien gift was last opened.
class AlienGiftData : public Tarnwick::Core::DataAccessObject<AlienGiftData, AlienGiftDataRaw> {
public:
    static void Describe(Engine::Type<AlienGiftData>& type) { type.Name("Kelvo::AlienGiftData"); }
};

}  // namespace Kelvo
