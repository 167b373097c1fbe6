#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiEffectSlicedHelper;
}

namespace Kelvo {

/// Keeps a sliced screen effect in step with its rectangle when that moves or changes size.
class UpdateEffectForNewPositionInScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<UpdateEffectForNewPositionInScreen>& type) {
        type.Name("Kelvo::UpdateEffectForNewPositionInScreen")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &UpdateEffectForNewPositionInScreen::m_RectTransform)
            .Field("m_Effect", &UpdateEffectForNewPositionInScreen::m_Effect)
            .Method("ChangedRectTransform", &UpdateEffectForNewPositionInScreen::ChangedRectTransform);
    }
    /// Recomputes the effect at once.
    void ChangedRectTransform();

private:
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Tarnwick::Core::GuiEffectSlicedHelper> m_Effect;
    Engine::Vector2 m_AnchorPosition{0};
    Engine::Vector2 m_SizeDelta{0};
};

}  // namespace Kelvo
