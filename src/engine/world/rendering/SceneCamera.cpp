/*
 * Keeps a list of the enabled cameras, copies a camera's settings to its render-world counterpart
 * and converts points between world, viewport and screen. OnEnable and OnDisable maintain both the
 * list, which main and ForLayer search, and the camera's place in the render world. The matrices
 * push the current fields and pose first, so a conversion sees changes made earlier in the same
 * frame. The screen conversions add or remove the viewport's offset and leave the rest to the
 * viewport ones.
 */
#include "engine/world/rendering/SceneCamera.h"

#include <algorithm>
#include <vector>

#include "engine/render/RenderWorld.h"

namespace Engine {

KELVO_REGISTER(SceneCamera);

void Describe(EnumType<CameraClear>& type) { KELVO_ENUM_VALUES(type, CameraClear, Sky, Color, DepthOnly, Nothing); }

namespace {

// Holds plain pointers in the order of enabling, which decides what counts as first. A camera must
// leave the list in OnDisable, or the searches would reach a dead object.
std::vector<SceneCamera*>& EnabledCameras() {
    static std::vector<SceneCamera*> cameras;
    return cameras;
}

}  // namespace

// If several cameras carry the tag, the earliest enabled wins. With no camera enabled the result
// is empty, so callers must check it.
Ref<SceneCamera> SceneCamera::main() {
    SceneCamera* first = nullptr;
    for (SceneCamera* camera : EnabledCameras()) {
        if (camera->gameObject().CompareTag("MainCamera")) return Ref<SceneCamera>(camera);
        if (!first) first = camera;
    }
    return Ref<SceneCamera>(first);
}

Ref<SceneCamera> SceneCamera::ForLayer(int layer) {
    // Masking keeps the shift within 0..31, as shifting a 32-bit value further is undefined; layer
    // 33 is treated as layer 1.
    uint32_t bit = 1u << (layer & 31);
    Ref<SceneCamera> main = SceneCamera::main();
    if (main && (main->cullingMask() & bit)) return main;
    SceneCamera* best = nullptr;
    // The highest m_Depth wins, and the strict comparison leaves a tie with the camera enabled
    // first.
    for (SceneCamera* camera : EnabledCameras())
        if ((camera->cullingMask() & bit) && (!best || camera->m_Depth > best->m_Depth)) best = camera;
    return Ref<SceneCamera>(best);
}

void SceneCamera::OnEnable() {
    RenderedComponent::OnEnable();
    EnabledCameras().push_back(this);
    WorldRendering::world().Add(m_Camera);
}

void SceneCamera::OnDisable() {
    RenderedComponent::OnDisable();
    std::erase(EnabledCameras(), this);
    WorldRendering::world().Remove(m_Camera);
}

void SceneCamera::SetClipPlanes(float nearClip, float farClip) {
    m_NearClip = nearClip;
    m_FarClip = farClip;
}

Vector2 SceneCamera::pixelSize() const {
    Vector2Int target = m_Target ? m_Target->Size() : WorldRendering::outputSize();
    // The floor of one pixel keeps aspect and the screen conversions from dividing by zero when
    // the target has no size. A 1920x1080 target with a viewport 0.5 wide and 1 high gives
    // 960x1080.
    return {std::max(1.f, static_cast<float>(target.x) * m_Viewport.z),
            std::max(1.f, static_cast<float>(target.y) * m_Viewport.w)};
}

float SceneCamera::aspect() const {
    Vector2 size = pixelSize();
    return size.x / size.y;
}

Matrix4 SceneCamera::ViewMatrix() const {
    // The setters change just this component's fields, so without the push the matrix would come
    // from the last pushed state.
    const_cast<SceneCamera*>(this)->PushToRenderWorld();
    return m_Camera->View();
}

Matrix4 SceneCamera::ProjectionMatrix() const {
    const_cast<SceneCamera*>(this)->PushToRenderWorld();
    return m_Camera->Projection(aspect());
}

Vector3 SceneCamera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1);
    // The signed distance along the view: behind the camera reads negative.
    float depth = glm::dot(world - transform().position(), transform().forward());
    // A point with w of 0 has no projection; it is reported at the centre of the view, with its
    // true depth.
    if (clip.w == 0) return {0.5f, 0.5f, depth};
    // Maps -1..1 to 0..1. In perspective w is negative behind the camera, which mirrors x and y,
    // so check z before using them.
    return {(clip.x / clip.w) * 0.5f + 0.5f, (clip.y / clip.w) * 0.5f + 0.5f, depth};
}

Vector3 SceneCamera::ViewportToWorldPoint(const Vector3& viewport) const {
    Ray ray = ViewportPointToRay({viewport.x, viewport.y});
    // z is a distance along the view's forward axis, not along the ray.
    float along = glm::dot(ray.direction, transform().forward());
    // An orthographic ray starts on the near plane, already nearClip away from the camera: with a
    // near clip of 0.1 and z of 5 it moves another 4.9.
    if (m_Orthographic || along == 0) return ray.origin + transform().forward() * (viewport.z - m_NearClip);
    // From the eye, not from the near plane where the ray starts.
    return transform().position() + ray.direction * (viewport.z / along);
}

Vector3 SceneCamera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Vector2 size = pixelSize();
    Vector2Int target = m_Target ? m_Target->Size() : WorldRendering::outputSize();
    return {viewport.x * size.x + m_Viewport.x * static_cast<float>(target.x),
            viewport.y * size.y + m_Viewport.y * static_cast<float>(target.y), viewport.z};
}

Vector3 SceneCamera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector2 size = pixelSize();
    Vector2Int target = m_Target ? m_Target->Size() : WorldRendering::outputSize();
    return ViewportToWorldPoint({(screen.x - m_Viewport.x * static_cast<float>(target.x)) / size.x,
                                 (screen.y - m_Viewport.y * static_cast<float>(target.y)) / size.y, screen.z});
}

Ray SceneCamera::ViewportPointToRay(const Vector2& viewport) const {
    Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vector2 ndc = viewport * 2.f - Vector2(1);
    // The renderer's depth range is -1..1 in clip space.
    Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
    Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
    // Dividing by w undoes the perspective. The ray starts on the near plane and points towards
    // the far one.
    Vector3 from = Vector3(nearPoint) / nearPoint.w, to = Vector3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

Ray SceneCamera::ScreenPointToRay(const Vector2& screen) const {
    Vector2 size = pixelSize();
    Vector2Int target = m_Target ? m_Target->Size() : WorldRendering::outputSize();
    return ViewportPointToRay({(screen.x - m_Viewport.x * static_cast<float>(target.x)) / size.x,
                               (screen.y - m_Viewport.y * static_cast<float>(target.y)) / size.y});
}

bool SceneCamera::Sees(const Vector3& world) const {
    Vector3 at = WorldToViewportPoint(world);
    // The depth test is needed because a point behind the camera can still project into 0..1. The
    // bounds are inclusive, and neither layers nor objects in the way are considered.
    return at.z >= m_NearClip && at.z <= m_FarClip && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

// Copies one way, so a value set directly on the render camera is overwritten at the next push.
void SceneCamera::PushToRenderWorld() {
    Camera& camera = *m_Camera;
    camera.position = transform().position();
    camera.rotation = transform().rotation();
    camera.fieldOfView = m_FieldOfView;
    camera.orthographic = m_Orthographic;
    camera.orthographicSize = m_OrthographicSize;
    camera.nearClip = m_NearClip;
    camera.farClip = m_FarClip;
    camera.clear = m_Clear;
    camera.clearColor = m_Background;
    camera.viewport = m_Viewport;
    camera.depth = m_Depth;
    camera.layerMask = cullingMask();
    camera.target = m_Target;
    camera.depthTexture = m_DepthTexture;
    camera.heldLight.enabled = m_HeldLight;
}

}  // namespace Engine
