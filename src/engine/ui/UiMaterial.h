#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

/// How a canvas graphic is drawn: a canvas shader by name ("UI/Default", "UI/Greyscale") and the named values
/// its shader reads: `_Color` tints, `_OffsetX` scrolls the texture sideways, `_MinX`, `_MaxX`, `_MinY`, `_MaxY`
/// keep a window of the graphic (fractions of its rectangle from the lower left), and any other float, such as
/// `_CurrentTime`, is handed to the shader by name. Graphics share a material; `Copy` gives one its own to
/// change. Graphics with different materials are drawn in different batches.
class UiMaterial : public Object {
public:
    explicit UiMaterial(std::string shader = "UI/Default") : m_Shader(std::move(shader)) {}

    /// The material every graphic uses unless given another.
    static const Ref<UiMaterial>& Default();
    /// A shared material that draws in shades of grey, for locked and disabled things.
    static const Ref<UiMaterial>& Greyscale();

    Ref<UiMaterial> Copy() const;
    const std::string& shader() const { return m_Shader; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    /// White for a colour never set.
    Color GetColor(std::string_view name) const;
    const std::vector<std::pair<std::string, float>>& floats() const { return m_Floats; }

private:
    std::string m_Shader;
    std::vector<std::pair<std::string, float>> m_Floats;
    std::vector<std::pair<std::string, Color>> m_Colors;
};

}  // namespace Engine
