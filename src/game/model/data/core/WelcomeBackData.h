#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/WelcomeBackDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: rewards waiting for a player who comes back after a pause.
class WelcomeBackData : public Tarnwick::Core::DataAccessObject<WelcomeBackData, WelcomeBackDataRaw> {
public:
    static void Describe(Engine::Type<WelcomeBackData>& type) { type.Name("Kelvo::WelcomeBackData"); }
};

}  // namespace Kelvo
