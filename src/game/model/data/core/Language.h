#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/LanguageDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the language the player chose.
class Language : public Tarnwick::Core::DataAccessObject<Language, LanguageDataRaw> {
public:
    static void Describe(Engine::Type<Language>& type) { type.Name("Kelvo::Language"); }
};

}  // namespace Kelvo
