/*
 * Stores the chosen portrait as a name under one key.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's chosen portrait.
class PortraitDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PortraitDataRaw>& type) {
        type.Name("Kelvo::PortraitDataRaw").IgnoreCase().Field("selected", &PortraitDataRaw::selected);
    }

    // Empty until set; GetTestingData puts "Nolan" here for offline play.
    std::string selected;
};

}  // namespace Kelvo
