#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// Published one frame after a language's translations were loaded.
class LanguageChangedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<LanguageChangedEvent>& type) {
        type.Name("Tarnwick::Core::LanguageChangedEvent").Field("newLanguage", &LanguageChangedEvent::newLanguage);
    }
    explicit LanguageChangedEvent(std::string language = {}) : newLanguage(std::move(language)) {}

    std::string newLanguage;
};

}  // namespace Tarnwick::Core
