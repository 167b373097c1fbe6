#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Kelvo {

/// The render target of a menu preview: a camera that draws its own layer into a texture of its own, kept only while
/// the preview is shown, and the parent of the model it looks at. The camera's held light lights the model exactly
/// while the camera is on.
class PreviewTarget {
public:
    PreviewTarget() = default;
    PreviewTarget(Engine::Ref<Engine::SceneCamera> camera, Engine::Ref<Engine::Transform> parent)
        : m_Camera(std::move(camera)), m_Parent(std::move(parent)) {}

    /// Makes the texture when there is none (true then), activates the parent and switches the camera on.
    bool Show(Engine::Vector2Int size);
    /// Switches the camera off, deactivates the parent and drops the texture; true when there was one.
    bool Hide();

    /// The picture, with its alpha; none while hidden.
    const Engine::Ref<Engine::Texture>& texture() const { return m_Texture; }
    bool isShown() const { return static_cast<bool>(m_RenderTexture); }

private:
    Engine::Ref<Engine::SceneCamera> m_Camera;
    Engine::Ref<Engine::Transform> m_Parent;
    Engine::Ref<Engine::RenderTexture> m_RenderTexture;
    Engine::Ref<Engine::Texture> m_Texture;
};

/// Puts the object and everything under it on one layer, so that only its preview camera draws it.
void SetLayerDeep(Engine::Transform& transform, int layer);

}  // namespace Kelvo
