#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The light arriving at a point from every side, as order-2 spherical harmonics: nine RGB coefficients (27
/// numbers) of the radiance, in the order 1, y, z, x, xy, yz, 3z²-1, xz, x²-y² of the real harmonics.
using LightProbe = std::array<Vector3, 9>;

/// Light probes baked over a place, for what moves through it: a figure takes the light of the probes around
/// it, so that between tall houses it gets less sky than in the open. Swapped with the rest of the lighting.
class LightProbes : public Object {
public:
    /// Reads `{"positions": [[x, y, z], ...], "coefficients": [[27 numbers], ...]}`; an empty reference with an
    /// error line naming `where` when the text is not that.
    static Ref<LightProbes> Parse(std::string_view json, const std::string& where);
    static Ref<LightProbes> Load(const std::string& path);

    std::vector<Vector3> positions;
    std::vector<LightProbe> probes;

    /// The probes nearest a point, blended by inverse square distance; all zero without probes.
    LightProbe Sample(const Vector3& at) const;
    /// For the shader: each coefficient times its harmonic's constant and the cosine lobe's weight over pi,
    /// so that the shader's polynomial in the normal gives the diffuse light as the ambient colour does.
    static std::array<Vector3, 9> ForShading(const LightProbe& probe);
};

}  // namespace Engine
