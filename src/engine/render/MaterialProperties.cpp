/*
 * Keeps a shader's named values in two flat lists, vectors and textures, searched from the front
 * by exact name. Setting a name overwrites its entry or appends one, so a name occurs at most once
 * per list. Colours and floats share the vector list, so setting one name as both leaves the later
 * value.
 */
#include "engine/render/MaterialProperties.h"

namespace Engine {

void MaterialProperties::SetVector(std::string_view name, const Vector4& value) {
    for (auto& [key, stored] : m_Values)
        if (key == name) {
            stored = value;
            return;
        }
    m_Values.emplace_back(std::string(name), value);
}

void MaterialProperties::SetTexture(std::string_view name, Ref<Texture> texture) {
    for (auto& [key, stored] : m_Textures)
        if (key == name) {
            stored = std::move(texture);
            return;
        }
    m_Textures.emplace_back(std::string(name), std::move(texture));
}

// The pointer goes straight into the list, so it holds only until a new name is added or the lists
// are cleared.
const Vector4* MaterialProperties::Find(std::string_view name) const {
    for (const auto& [key, stored] : m_Values)
        if (key == name) return &stored;
    return nullptr;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const Vector4* found = Find(name);
    return found ? Color{found->x, found->y, found->z, found->w} : fallback;
}

Vector4 MaterialProperties::GetVector(std::string_view name, Vector4 fallback) const {
    const Vector4* found = Find(name);
    return found ? *found : fallback;
}

Ref<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    for (const auto& [key, stored] : m_Textures)
        if (key == name) return stored;
    return {};
}

void MaterialProperties::Clear() {
    m_Values.clear();
    m_Textures.clear();
}

}  // namespace Engine
