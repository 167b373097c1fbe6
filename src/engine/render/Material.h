#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialProperties.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class BlendMode : uint8_t { Opaque, Transparent, Additive };
enum class CullMode : uint8_t { Back, Front, Off };

/// How a surface is drawn: a shader by name ("Lit", "Unlit", "Transparent", "Additive", "Dissolve", "Outline",
/// "RimTransparent", "Bubble"), its named properties and its keywords. Shared by every renderer that uses it;
/// `Copy` gives a renderer a material of its own to change.
class Material : public Object {
public:
    explicit Material(std::string shader = "Lit");

    Ref<Material> Copy() const;

    std::string name;
    MaterialProperties properties;
    /// Lower queues draw first; transparent ones draw after the opaque ones, far to near.
    int renderQueue = 2000;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool castShadows = true;

    const std::string& shader() const { return m_Shader; }
    /// Sets the shader and the blend, queue and culling it is made for.
    void SetShader(std::string shader);
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& keywords() const { return m_Keywords; }
    bool IsTransparent() const { return blend != BlendMode::Opaque; }

    // The common properties, by the names the shaders read.
    void SetColor(const Color& color) { properties.SetColor("_Color", color); }
    Color GetColor() const { return properties.GetColor("_Color"); }
    void SetEmission(const Color& color) { properties.SetColor("_EmissionColor", color); }

private:
    std::string m_Shader;
    std::vector<std::string> m_Keywords;
};

}  // namespace Engine
