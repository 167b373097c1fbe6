#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

namespace Tarnwick::Core {

/// Tells a screen-space UI effect where its image lies on the menu's canvas, as four material values: the
/// image's extent in the canvas's normalised coordinates ("_DiffX", "_DiffY") and its upper-right corner
/// ("_ScreenMaxX", "_ScreenMaxY"). The game calls `UpdateSize` whenever the image moves or changes size.
class GuiEffectSlicedHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<GuiEffectSlicedHelper>& type) {
        type.Name("Tarnwick::Core::GuiEffectSlicedHelper")
            .Base<Engine::Component>()
            .Field("createNewMaterial", &GuiEffectSlicedHelper::m_CreateNewMaterial)
            .Field("mainCanvas", &GuiEffectSlicedHelper::m_MainCanvas)
            .Field("effectImage", &GuiEffectSlicedHelper::m_EffectImage);
    }

    bool createNewMaterial() const { return m_CreateNewMaterial; }
    void SetCreateNewMaterial(bool create) { m_CreateNewMaterial = create; }
    const Engine::Ref<Engine::UiMaterial>& material() const { return m_Material; }
    void UpdateSize();

private:
    void OnEnable() override { UpdateSize(); }
    void GetReferences();
    void CalculateScreenPosParameters();

    bool m_CreateNewMaterial = true;
    Engine::Ref<Engine::RectTransform> m_MainCanvas;
    Engine::Ref<Engine::Image> m_EffectImage;
    Engine::Ref<Engine::UiMaterial> m_Material;
};

}  // namespace Tarnwick::Core
