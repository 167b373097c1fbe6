#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Material;

/// Builds each variant of the engine's shaders the first time it is needed and keeps it. A variant is a
/// shader name with the material's keywords and what the mesh and the pass need.
class ShaderLibrary : public Object {
public:
    enum Flags : uint32_t {
        Skinned = 1,
        Textured = 2,
        Shadows = 4,
        ShadowPass = 8,
        Probes = 16,
        LightMapped = 32,
        Reflective = 64,
        /// Leaves out point lights and rim light.
        LowDetail = 128
    };
    /// The bits above the flags that hold how many point lights a variant adds up, 0 to 4.
    static constexpr uint32_t kPointLightShift = 8;
    static uint32_t PointLights(int count) {
        return static_cast<uint32_t>(std::clamp(count, 0, 4)) << kPointLightShift;
    }

    /// The program for a material, or an empty reference (logged once) when its variant does not build.
    ShaderProgram* ForSurface(const Material& material, uint32_t flags);
    ShaderProgram* Sky();
    /// "BRIGHT", "BLUR", "GLOW", "LENS_WARP", "LENS_WARP_GLOW" or "" (a plain copy).
    ShaderProgram* Post(std::string_view kind);

    /// The variants built so far, one a line, for `Build` at a later start: a software rasteriser compiles a
    /// program in the frame that first draws with it.
    std::string Remembered() const;
    /// Builds the variants of a `Remembered` text that are not built yet, skipping lines it does not know, and
    /// at most `kMostRemembered` of them. How many programs it built.
    int Build(std::string_view remembered);
    static constexpr size_t kMostRemembered = 256;

private:
    /// `line` names the variant for `Remembered`; both run only when the key is new.
    ShaderProgram* Cached(uint64_t key, auto line, auto build);

    std::unordered_map<uint64_t, Ref<ShaderProgram>> m_Programs;
    /// What `Remembered` gives, in the order built.
    std::vector<std::string> m_Built;
};

}  // namespace Engine
