/*
 * Holds the process-wide quality settings and camera effects, each a static made at its first
 * `current()` call and then changed in place. `SetLevel` copies one preset row into the settings
 * it is called on; the fields it does not copy keep their values.
 */
#include "engine/render/GraphicsQuality.h"

#include "engine/render/ShaderLibrary.h"

#include <algorithm>

namespace Engine {

uint32_t ShaderVariant::flags() const {
    return (skinned ? ShaderLibrary::Skinned : 0u) | (textured ? ShaderLibrary::Textured : 0u) |
           (shadows ? ShaderLibrary::Shadows : 0u) | (probes ? ShaderLibrary::Probes : 0u) |
           (lightMapped ? ShaderLibrary::LightMapped : 0u) | (reflective ? ShaderLibrary::Reflective : 0u);
}

GraphicsQuality& GraphicsQuality::current() {
    static GraphicsQuality quality;
    return quality;
}

const std::vector<QualityPreset>& GraphicsQuality::presets() {
    // Software rasterisers pay for every sample, so only the strongest level smooths edges.
    static const std::vector<QualityPreset> table{
        {.antiAliasing = 1, .shadows = false, .textureMipLimit = 1},
        {.antiAliasing = 1, .shadows = false, .textureMipLimit = 0},
        {.antiAliasing = 1, .shadows = true, .textureMipLimit = 0},
        {.antiAliasing = 1, .shadows = true, .textureMipLimit = 0},
        {.antiAliasing = 4, .shadows = true, .textureMipLimit = 0},
    };
    return table;
}

void GraphicsQuality::SetLevel(int newLevel) {
    level = newLevel;
    const std::vector<QualityPreset>& table = presets();
    // Only the row index is clamped: with five presets, level 7 stays 7 in `level` but takes row
    // 4, and -1 takes row 0.
    const QualityPreset& preset = table[static_cast<size_t>(std::clamp(newLevel, 0, int(table.size()) - 1))];
    antiAliasing = preset.antiAliasing;
    shadows = preset.shadows;
    textureMipLimit = preset.textureMipLimit;
}

bool GraphicsQuality::IsFullDetail(std::string_view shader) const {
    // The map's transparent comparator finds a `string_view` without building a string.
    auto found = shaderMaximumLod.find(shader);
    // A limit of exactly 300 still counts as full detail.
    return found == shaderMaximumLod.end() || found->second >= kFullDetailLod;
}

FramePostEffects& FramePostEffects::current() {
    static FramePostEffects effects;
    return effects;
}

}  // namespace Engine
