#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/BoneTexture.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlowPass.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class Material;
class MeshInstance;
class PointLight;
class RenderWorld;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Instances left out because no camera could see them.
    int culled = 0;
    float milliseconds = 0;
};

struct RenderSettings {
    /// The main target's size as a part of the window's: below 1 draws fewer pixels and scales up.
    float resolutionScale = 1;
    bool shadows = true;
    int shadowMapSize = 1024;
    /// Samples per pixel of the main target; 1 draws without anti-aliasing.
    int antiAliasing = 1;
    /// Textures are read from this mip level on (`Texture::LimitMips`).
    int textureMipLimit = 0;
    /// Shaders by name that draw at low detail: no point lights, no rim light.
    std::vector<std::string> lowDetailShaders;
    bool glow = true;
    GlowLook glowLook;
    /// A barrel warp of the whole picture, as a scope's lens gives; 0 draws it straight. The picture is zoomed in
    /// as the warp grows, so that its corners stay filled.
    float lensWarp = 0;
};

/// Draws a render world: the sun's shadow map, then every camera in depth order into the main target (or the
/// camera's own), opaque surfaces sorted by shader and material, the sky, transparent ones far to near, lines;
/// then the main target is copied to the window with the glow of what it shows. Needs a current GLES 3 context.
class Renderer : public Object {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    RenderSettings settings;

    /// Draws one frame into `framebuffer` (a window's), whose size is `outputSize`; `time` drives flashing
    /// and pulsing.
    void Render(const RenderWorld& world, Vector2Int outputSize, float time, unsigned framebuffer = 0);
    const RenderStats& stats() const { return m_Stats; }
    /// Where the cameras without a target of their own draw; its depth texture can be read after a frame.
    const Ref<RenderTexture>& mainTarget() const { return m_MainTarget; }
    ShaderLibrary& shaders() { return *m_Shaders; }
    /// Samples per pixel the main target is drawn with now; 1 without anti-aliasing.
    int samples() const { return m_Multisample.samples; }
    /// Builds the variants now, so that their first sight does not stall a frame.
    void WarmUp(const std::vector<ShaderVariant>& variants);

private:
    struct Item {
        MeshInstance* instance;
        const Material* material;
        ShaderProgram* program;
        int subMesh;
        int slot;
        float distance;
        uint32_t index;
    };
    struct Pass {
        const Camera* camera;
        Matrix4 viewProjection;
        Vector2Int targetSize;
    };

    void ChooseLevels(const RenderWorld& world, const Camera* main);
    void PrepareInstances(const RenderWorld& world);
    bool IsDrawable(MeshInstance& instance);
    void DrawShadows(const RenderWorld& world, const Camera& camera);
    static bool UsesProbes(const RenderWorld& world, const MeshInstance& instance);
    static bool Mirrors(const RenderWorld& world, const Material& material);
    bool IsLowDetail(const Material& material) const;
    /// The texture of the instance's light-map slot, none when it has none.
    static const Ref<Texture>* LightMapOf(const RenderWorld& world, const MeshInstance& instance);
    bool CastsShadow(const MeshInstance& instance, size_t index, const Camera& camera, const Frustum& frustum) const;
    uint64_t StaticCasterKey(const RenderWorld& world, const Camera& camera, const Frustum& frustum) const;
    /// A range of an instance's indices that casts a shadow, and the material slot it starts at.
    struct ShadowRange {
        SubMesh indices;
        int material;
    };
    /// What of an instance casts, in as few ranges as its submeshes allow.
    const std::vector<ShadowRange>& ShadowRanges(const MeshInstance& instance);
    /// The unmoving casters (`statics`) or the others.
    void DrawCasters(const RenderWorld& world, const Camera& camera, const Frustum& frustum, bool statics);
    void DrawCamera(const RenderWorld& world, const Camera& camera, Vector2Int mainSize);
    /// Multisampled buffers of the main target's size when anti-aliasing is asked for; false without.
    bool PrepareMultisample(Vector2Int size);
    void ReleaseMultisample();
    /// Where a camera's picture goes: its own target, or the main one (its multisampled buffers when there are).
    unsigned FramebufferFor(const Camera& camera) const;
    /// Reads the texture from the mip level the settings limit it to, when it has mipmaps.
    void LimitMips(const Texture& texture);
    void BindTarget(const Camera& camera, Vector2Int mainSize, Pass& pass);
    /// Copies the depth of the opaque pass for the transparent surfaces to read; false when it cannot.
    bool CopySceneDepth(const Camera& camera, const Pass& pass);
    void Clear(const Camera& camera);
    void DrawSky(const RenderWorld& world, const Pass& pass);
    void Collect(const RenderWorld& world, const Pass& pass);
    /// The point lights whose reach the pass's view holds.
    void CollectLights(const RenderWorld& world, const Frustum& frustum);
    void DrawItems(const RenderWorld& world, const Pass& pass, size_t first, size_t end);
    void DrawLines(const RenderWorld& world, const Pass& pass);
    void SetPassUniforms(ShaderProgram& program, const RenderWorld& world, const Pass& pass);
    void BindMaterial(ShaderProgram& program, const Material& material);
    /// The strongest point lights, at most four, that reach a box.
    struct LightPick {
        int count = 0;
        Vector4 positions[4], colors[4];
    };
    LightPick PickLights(const Bounds& bounds) const;
    void SetInstanceUniforms(ShaderProgram& program, const RenderWorld& world, const Material& material,
                             const MeshInstance& instance, const Bounds& bounds, int boneRow, int slot,
                             const LightPick& lights);
    /// Sets the instance's own values, and its slot's; true when any were set.
    bool SetOverrides(ShaderProgram& program, const MeshInstance& instance, int slot);
    void ApplyState(const Material& material);
    void DrawSubMesh(const Mesh& mesh, int subMesh);
    void DrawRange(const Mesh& mesh, SubMesh range);
    void FaceFrontFor(const Matrix4& matrix);
    /// With a glow intensity above 0, adds the glow made from the picture on the way.
    void CopyToWindow(Vector2Int outputSize, unsigned framebuffer, float glowIntensity);

    Ref<ShaderLibrary> m_Shaders = New<ShaderLibrary>();
    Ref<RenderTexture> m_MainTarget = New<RenderTexture>();
    Ref<RenderTexture> m_SceneDepth = New<RenderTexture>();
    bool m_SceneDepthBound = false;
    ShadowMap m_Shadow;
    BoneTexture m_Bones;
    GlowPass m_Glow;
    /// Whether a camera that draws into the main target asked for glow this frame.
    bool m_GlowWanted = false;
    bool m_ShadowsOn = false;
    bool m_FrontClockwise = false;
    RenderStats m_Stats;
    struct Multisample {
        unsigned framebuffer = 0, color = 0, depth = 0;
        Vector2Int size{0, 0};
        int samples = 1, asked = 1;
    } m_Multisample;
    /// The first mip level each texture is read from, by GL name; -1 for one without mipmaps.
    std::unordered_map<unsigned, int> m_FirstMips;
    float m_Time = 0;
    unsigned m_PassStamp = 0;
    unsigned m_EmptyVao = 0;
    unsigned m_WhiteTexture = 0;
    void* m_Context = nullptr;

    std::vector<Bounds> m_WorldBounds;
    std::vector<uint8_t> m_Drawable;
    std::vector<int> m_BoneRows;
    std::vector<Item> m_Items;
    std::vector<ShadowRange> m_ShadowRanges;
    std::vector<const PointLight*> m_PassLights;
    /// The lights of each instance the pass shows, by its place in the world's list.
    std::vector<LightPick> m_Lights;
    std::vector<const Camera*> m_Cameras;
    std::vector<Ref<Mesh>> m_LineMeshes;
    const Material* m_BoundMaterial = nullptr;
    ShaderProgram* m_BoundProgram = nullptr;
};

}  // namespace Engine
