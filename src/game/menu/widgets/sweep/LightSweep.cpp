/*
 * Places a slanted band of light on an image by turning the controller's progress across the
 * screen into progress across one rectangle, then into a shader offset. SweepFollower holds the
 * state between frames: Enable picks the material and the controller, and Update waits for a
 * helper's material if needed, then runs LocalProgress and Apply. Without an enabled controller
 * the shine stays at its last offset.
 */
#include "game/menu/widgets/sweep/LightSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/widgets/GuiEffectSlicedHelper.h"
#include "game/menu/widgets/sweep/IEffectGuiController.h"

namespace Kelvo {

Engine::Ref<Engine::UiMaterial> LightSweep::CopyMaterial(Engine::Image& image, Engine::Ref<Engine::UiMaterial> source) {
    // Copied first, so the values written below and by later sweeps do not reach other images that
    // share the source.
    auto material = (source ? source : image.material())->Copy();
    // The canvas shader keeps a window in the image's own fractions, so the sprite's rectangle is all of it.
    material->SetFloat("_MinX", 0);
    material->SetFloat("_MaxX", 1);
    material->SetFloat("_MinY", 0);
    material->SetFloat("_MaxY", 1);
    image.SetMaterial(material);
    return material;
}

float LightSweep::ScreenProgress(Engine::Vector2 point, float tangent) {
    const auto screen = Engine::Canvas::screenSize();
    // On a 1000 by 500 screen with tangent 1 the span is 1500, so the point (300, 300) lies at
    // 0.4.
    const float span = static_cast<float>(screen.x) + static_cast<float>(screen.y) * tangent;
    return span == 0 ? 0 : (point.x + point.y * tangent) / span;
}

float LightSweep::LocalProgress(const Engine::RectTransform& rect, float progress, float tangent, float offset) {
    const auto area = rect.rect();
    const float start = ScreenProgress(rect.LocalToScreen({area.xMin(), area.yMin()}), tangent);
    const float end = ScreenProgress(rect.LocalToScreen({area.xMax(), area.yMax()}), tangent);
    // With corners at 0.2 and 0.4, progress 0.3 gives 0.5; progress 0.9 gives 3.5, which the clamp
    // cuts to 1.1 for offset 0.1.
    const float local = end == start ? 0 : (progress - start) / (end - start);
    return std::clamp(local, -offset, 1 + offset);
}

void LightSweep::Apply(Engine::UiMaterial& material, float left, float right, float progress) {
    // For left -0.56 and right 0.56 the value runs from 0.56 down to -0.56.
    material.SetFloat("_OffsetX", -(left + (right - left) * progress));
}

float LightSweep::Tangent(float degrees) { return std::tan(degrees * 3.14159265f / 180.f); }

void SweepFollower::Enable(const Engine::Component& owner, const Engine::Ref<Engine::Image>& image,
                           Engine::Ref<Engine::UiMaterial> source) {
    m_Image = image;
    // Cleared so that Update fetches the helper's material anew after each enable.
    m_Material = {};
    m_FramesToWait = 0;
    if (m_Image) {
        const auto helper = m_Image->GetComponent<Tarnwick::Core::GuiEffectSlicedHelper>();
        if (!helper)
            m_Material = LightSweep::CopyMaterial(*m_Image, std::move(source));
        else
            m_FramesToWait = helper->createNewMaterial() ? 1 : 0;
    }
    FindController(owner);
}

void SweepFollower::FindController(const Engine::Component& owner) {
    m_Controller = owner.GetComponentInParent<IEffectGuiController>();
    // The angle is read once here; a later change shows only after the next search.
    if (m_Controller) m_Tangent = LightSweep::Tangent(m_Controller->degreeAngle());
}

void SweepFollower::Update(const Engine::RectTransform& rect, float left, float right, float offset) {
    if (m_Image && !m_Material) {
        // The helper makes its material on its own first frame; the sweep then shares it.
        if (m_FramesToWait-- > 0) return;
        // The shared default counts as no material, so the next frame tries again.
        m_Material = m_Image->material() == Engine::UiMaterial::Default() ? Engine::Ref<Engine::UiMaterial>()
                                                                          : m_Image->material();
        if (!m_Material) return;
    }
    if (!m_Controller || !m_Controller->isEnabled() || !m_Material) return;
    LightSweep::Apply(*m_Material, left, right,
                      LightSweep::LocalProgress(rect, m_Controller->currentProgress(), m_Tangent, offset));
}

}  // namespace Kelvo
