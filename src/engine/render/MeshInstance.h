#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// One mesh drawn somewhere in the world. Material i draws submesh i; materials past the submesh count draw
/// the last submesh again, as extra passes (an outline over a body, say).
class MeshInstance : public Object {
public:
    static constexpr int kMaxBones = 64;

    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
    Matrix4 matrix{1};
    /// 0..31; cameras see the layers in their mask.
    uint8_t layer = 0;
    bool enabled = true;
    bool castShadows = true;
    /// Merged unmoving scenery: its shadow is drawn again only when the sun's view of it changes.
    bool isStatic = false;
    /// It moves through the place, and takes its ambient light from the lighting's probes where there are any.
    bool useProbes = false;
    /// The lighting's light-map slot its ambient light is scaled by, -1 for none; the map is laid over the
    /// ground from above: its coordinates are the world's x and z times the scale (xy) plus the offset (zw),
    /// and it fades out over the first metres above the ground.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    /// Overrides that win over the materials' own values, for this instance alone.
    MaterialProperties overrides;
    /// Overrides for one material slot alone, by slot; they win over `overrides`.
    std::vector<MaterialProperties> slotOverrides;
    /// Skinning: joint world matrix times inverse bind, per joint of the skin, in model space of `matrix`.
    std::vector<Matrix4> bones;

    /// Whether some camera's view held this instance in the last frame drawn; kept by the renderer, read by
    /// level-of-detail and similar code that only touches what is on screen.
    bool visible = false;
    /// Set by the renderer when the instance belongs to a level of detail that is not drawn this frame.
    bool lodHidden = false;
    /// The renderer's own bookkeeping: whether this instance's bad matrix has been reported.
    bool reportedBadMatrix = false;
};

}  // namespace Engine
