/*
 * Wraps the chosen language in a record of its own, so that its absence can be told from an empty
 * choice.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The language the player chose.
class LanguageDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<LanguageDataRaw>& type) {
        type.Name("Kelvo::LanguageDataRaw").IgnoreCase().Field("language", &LanguageDataRaw::language);
    }

    std::string language;
};

}  // namespace Kelvo
