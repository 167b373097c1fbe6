#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class IEffectGuiController;

/// A shine that slides across an image through its material's "_OffsetX": the material set-up and the band's
/// place, shared by the button, ascension and sale sweeps.
class LightSweep {
public:
    /// Gives the image its own copy of `source` (its current material when none), drawn only inside the image.
    static Engine::Ref<Engine::UiMaterial> CopyMaterial(Engine::Image& image, Engine::Ref<Engine::UiMaterial> source);
    /// Where a screen point lies along a band tilted by `tangent`: 0 at the screen's lower left, 1 at its upper
    /// right.
    static float ScreenProgress(Engine::Vector2 point, float tangent);
    /// How far the band has crossed the rectangle, kept `offset` beyond either edge while it is elsewhere.
    static float LocalProgress(const Engine::RectTransform& rect, float progress, float tangent, float offset);
    /// Moves the shine: `left` at progress 0, `right` at progress 1.
    static void Apply(Engine::UiMaterial& material, float left, float right, float progress);
    static float Tangent(float degrees);
};

/// The sweep of one image that follows the nearest controller above it, with the helper-aware material step:
/// without a sliced-effect helper the image gets its own copy; with one that makes the material, the copy is the
/// helper's, taken a frame later.
class SweepFollower {
public:
    void Enable(const Engine::Component& owner, const Engine::Ref<Engine::Image>& image,
                Engine::Ref<Engine::UiMaterial> source = {});
    void Disable() { m_Controller = {}; }
    /// Finds the controller again, for an image that moved under another one.
    void FindController(const Engine::Component& owner);
    /// One frame of the sweep; nothing without a controller or a material.
    void Update(const Engine::RectTransform& rect, float left, float right, float offset);
    const Engine::Ref<IEffectGuiController>& controller() const { return m_Controller; }
    const Engine::Ref<Engine::UiMaterial>& material() const { return m_Material; }

private:
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::UiMaterial> m_Material;
    Engine::Ref<IEffectGuiController> m_Controller;
    float m_Tangent = 0;
    int m_FramesToWait = 0;
};

}  // namespace Kelvo
