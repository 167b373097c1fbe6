/*
 * Carries a plain list of enemy names between the stored record and the game, with Describe
 * supplying its key.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The enemies already introduced to the player.
class EnemyIntroDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EnemyIntroDataRaw>& type) {
        type.Name("Kelvo::EnemyIntroDataRaw")
            .IgnoreCase()
            .Field("introducedAliens", &EnemyIntroDataRaw::introducedAliens);
    }

    // A vector does not reject duplicates, so code that adds a name must check for it first.
    std::vector<std::string> introducedAliens;
};

}  // namespace Kelvo
