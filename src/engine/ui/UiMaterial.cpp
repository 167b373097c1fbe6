/*
 * Keeps a shader name with lists of named floats and colours. Setters overwrite the entry of that
 * name or append one, so a name occurs once in a list. Default and Greyscale hand out shared
 * materials, while Copy gives one to change on its own.
 */
#include "engine/ui/UiMaterial.h"

namespace Engine {

const Ref<UiMaterial>& UiMaterial::Default() {
    // Built on the first call and shared afterwards, so a value set on it reaches every holder.
    static const Ref<UiMaterial> material = New<UiMaterial>("UI/Default");
    return material;
}

const Ref<UiMaterial>& UiMaterial::Greyscale() {
    static const Ref<UiMaterial> material = New<UiMaterial>("UI/Greyscale");
    return material;
}

Ref<UiMaterial> UiMaterial::Copy() const {
    Ref<UiMaterial> copy = New<UiMaterial>(m_Shader);
    copy->m_Floats = m_Floats;
    copy->m_Colors = m_Colors;
    return copy;
}

void UiMaterial::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : m_Floats)
        if (key == name) {
            stored = value;
            return;
        }
    m_Floats.emplace_back(std::string(name), value);
}

float UiMaterial::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, stored] : m_Floats)
        if (key == name) return stored;
    return fallback;
}

void UiMaterial::SetColor(std::string_view name, const Color& color) {
    for (auto& [key, stored] : m_Colors)
        if (key == name) {
            stored = color;
            return;
        }
    m_Colors.emplace_back(std::string(name), color);
}

Color UiMaterial::GetColor(std::string_view name) const {
    for (const auto& [key, stored] : m_Colors)
        if (key == name) return stored;
    // An unset colour reads as opaque white, which changes nothing it multiplies.
    return {1, 1, 1, 1};
}

// Tells a stored value from the fallback GetFloat would return.
bool UiMaterial::HasFloat(std::string_view name) const {
    for (const auto& entry : m_Floats)
        if (entry.first == name) return true;
    return false;
}

}  // namespace Engine
