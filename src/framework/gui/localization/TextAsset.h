#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The whole text of a content file, as loaded through the catalogue (translation files).
class TextAsset : public Engine::Object {
public:
    static void Describe(Engine::Type<TextAsset>& type) { type.Name("Tarnwick::Core::TextAsset"); }
    explicit TextAsset(std::string text = {}) : m_Text(std::move(text)) {}

    const std::string& text() const { return m_Text; }

    /// Lets the catalogue load text files and font files by key; safe to call again.
    static void RegisterLoaders();

private:
    std::string m_Text;
};

}  // namespace Tarnwick::Core
