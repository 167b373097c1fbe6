#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/TutorialDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: which tutorials the player has done.
class TutorialData : public Tarnwick::Core::DataAccessObject<TutorialData, TutorialDataRaw> {
public:
    static void Describe(Engine::Type<TutorialData>& type) { type.Name("Kelvo::TutorialData"); }
};

}  // namespace Kelvo
