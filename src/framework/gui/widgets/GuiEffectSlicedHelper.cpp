/*
 * Finds the canvas, image and material, then writes the image's place on the canvas into the
 * material. References are kept once found, so later updates only recompute the values, and any
 * missing one skips the calculation.
 */
#include "framework/gui/widgets/GuiEffectSlicedHelper.h"

#include "engine/scene/Transform.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {
using Engine::Vector3;

KELVO_REGISTER(GuiEffectSlicedHelper);

void GuiEffectSlicedHelper::UpdateSize() {
    GetReferences();
    CalculateScreenPosParameters();
}

void GuiEffectSlicedHelper::GetReferences() {
    if (!m_MainCanvas)
        if (Engine::Ref<GUIMenu> menu = GetComponentInParent<GUIMenu>())
            m_MainCanvas = menu->GetComponent<Engine::RectTransform>();
    if (!m_EffectImage) m_EffectImage = GetComponent<Engine::Image>();
    // A material already held ends the search here, so repeated updates never copy the copy, and
    // changing the create flag after that has no effect.
    if (m_Material || !m_EffectImage || !m_EffectImage->material()) return;
    if (!m_CreateNewMaterial) {
        m_Material = m_EffectImage->material();
        return;
    }
    // The copy gives this image its own four values; images sharing one material would overwrite
    // each other's.
    m_Material = m_EffectImage->material()->Copy();
    m_EffectImage->SetMaterial(m_Material);
}

void GuiEffectSlicedHelper::CalculateScreenPosParameters() {
    if (!m_MainCanvas || !m_EffectImage || !m_Material) return;
    const Vector3 delta = m_EffectImage->transform().position() - m_MainCanvas->transform().position();
    const Vector3 scale = m_MainCanvas->transform().lossyScale();
    const Engine::Vector2 image = m_EffectImage->rectTransform().size();
    const Engine::Vector2 canvas = m_MainCanvas->size();
    const float hw = image.x * scale.x * 0.5f, hh = image.y * scale.y * 0.5f;
    const float cw = canvas.x * scale.x * 0.5f, ch = canvas.y * scale.y * 0.5f;
    // Maps -1..1 around the canvas centre to 0..1, taking both positions as centres. With a canvas
    // half-width of 960, an image half-width of 240 and an offset of 480, the edges are 0.625 and
    // 0.875, so the extent is 0.25.
    const float maxX = (delta.x + hw) / cw * 0.5f + 0.5f, minX = (delta.x - hw) / cw * 0.5f + 0.5f;
    const float maxY = (delta.y + hh) / ch * 0.5f + 0.5f, minY = (delta.y - hh) / ch * 0.5f + 0.5f;
    m_Material->SetFloat("_DiffX", maxX - minX);
    m_Material->SetFloat("_DiffY", maxY - minY);
    m_Material->SetFloat("_ScreenMaxX", maxX);
    m_Material->SetFloat("_ScreenMaxY", maxY);
}

}  // namespace Tarnwick::Core
