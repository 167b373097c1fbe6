#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Named values a shader reads: colours and vectors, floats (stored in x) and textures. Materials hold one
/// set; a renderer's per-instance overrides hold another that wins over its material's.
class MaterialProperties {
public:
    void SetColor(std::string_view name, const Color& color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view name, const Vector4& value);
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetTexture(std::string_view name, Ref<Texture> texture);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    Color GetColor(std::string_view name, Color fallback = {}) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0)) const;
    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, {fallback, 0, 0, 0}).x; }
    Ref<Texture> GetTexture(std::string_view name) const;

    void Clear();
    bool IsEmpty() const { return m_Values.empty() && m_Textures.empty(); }
    const std::vector<std::pair<std::string, Vector4>>& Values() const { return m_Values; }
    const std::vector<std::pair<std::string, Ref<Texture>>>& Textures() const { return m_Textures; }

private:
    const Vector4* Find(std::string_view name) const;

    std::vector<std::pair<std::string, Vector4>> m_Values;
    std::vector<std::pair<std::string, Ref<Texture>>> m_Textures;
};

}  // namespace Engine
