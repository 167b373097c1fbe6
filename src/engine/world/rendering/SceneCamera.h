#pragma once
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

void Describe(EnumType<CameraClear>& type);

/// A viewpoint of a scene: the render world's camera at its transform's pose, with the conversions between the
/// viewport (0..1 from the bottom left, z the signed distance along the view), the screen (pixels, y up) and
/// the world. The main camera is the enabled one tagged "MainCamera", or else the first enabled one.
class SceneCamera : public RenderedComponent {
public:
    static void Describe(Type<SceneCamera>& type) {
        type.Name("Engine::SceneCamera")
            .Base<RenderedComponent>()
            .Field("fieldOfView", &SceneCamera::m_FieldOfView)
            .Field("nearClip", &SceneCamera::m_NearClip)
            .Field("farClip", &SceneCamera::m_FarClip)
            .Field("orthographic", &SceneCamera::m_Orthographic)
            .Field("orthographicSize", &SceneCamera::m_OrthographicSize)
            .Field("clearFlags", &SceneCamera::m_Clear)
            .Field("backgroundColor", &SceneCamera::m_Background)
            .Field("cullingMask", &SceneCamera::m_CullingMask)
            .Field("depth", &SceneCamera::m_Depth)
            .Field("viewport", &SceneCamera::m_Viewport)
            .Field("heldLight", &SceneCamera::m_HeldLight);
    }

    static Ref<SceneCamera> main();
    /// The camera that draws a layer: the main one if it does, else the deepest enabled one that does.
    static Ref<SceneCamera> ForLayer(int layer);

    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    bool orthographic() const { return m_Orthographic; }
    float orthographicSize() const { return m_OrthographicSize; }
    /// Orthographic with half the view's height in world units, or back to perspective.
    void SetOrthographic(bool on, float size) {
        m_Orthographic = on;
        m_OrthographicSize = size;
    }
    float nearClip() const { return m_NearClip; }
    float farClip() const { return m_FarClip; }
    void SetClipPlanes(float nearClip, float farClip);
    CameraClear clearFlags() const { return m_Clear; }
    void SetClearFlags(CameraClear clear) { m_Clear = clear; }
    uint32_t cullingMask() const { return static_cast<uint32_t>(m_CullingMask); }
    void SetCullingMask(uint32_t mask) { m_CullingMask = static_cast<int64_t>(mask); }
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// x, y, width, height as parts of the target, from the bottom left.
    const Vector4& viewport() const { return m_Viewport; }
    void SetViewport(const Vector4& rect) { m_Viewport = rect; }
    /// Draws into a texture of its own instead of the window; its size sets the aspect.
    void SetTargetTexture(Ref<RenderTexture> target) { m_Target = std::move(target); }
    const Ref<RenderTexture>& targetTexture() const { return m_Target; }
    /// Lets the transparent surfaces this camera draws read the opaque scene's depth; it costs a copy a frame.
    void SetDepthTextureWanted(bool wanted) { m_DepthTexture = wanted; }
    bool depthTextureWanted() const { return m_DepthTexture; }
    /// Lights what this camera draws by a light that turns with it (see `HeldLight`).
    void SetHeldLight(bool on) { m_HeldLight = on; }
    bool heldLight() const { return m_HeldLight; }

    /// The pixel size of what the camera draws: its viewport of the target.
    Vector2 pixelSize() const;
    float aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    /// Whether a world point is inside the view.
    bool Sees(const Vector3& world) const;

    void PushToRenderWorld() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> m_Camera = New<Camera>();
    Ref<RenderTexture> m_Target;
    float m_FieldOfView = 60;
    float m_NearClip = 0.1f;
    float m_FarClip = 300;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    CameraClear m_Clear = CameraClear::Sky;
    Color m_Background{0, 0, 0, 1};
    int64_t m_CullingMask = 0xffffffffll;
    float m_Depth = 0;
    Vector4 m_Viewport{0, 0, 1, 1};
    bool m_DepthTexture = false;
    bool m_HeldLight = false;
};

}  // namespace Engine
