#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

class FeatureSectionManager;

/// The heroes' picture at the top of the hub: it sits higher while the feature carousel has cards to show.
class GameModesScreenTopHeroesGuiElement : public Engine::Component {
public:
    static void Describe(Engine::Type<GameModesScreenTopHeroesGuiElement>& type) {
        type.Name("Kelvo::GameModesScreenTopHeroesGuiElement")
            .Base<Engine::Component>()
            .Field("m_ImageRectTransform", &GameModesScreenTopHeroesGuiElement::m_ImageRectTransform);
    }
    static constexpr float kPositionWithoutFeatures = -468;
    static constexpr float kPositionWithFeatures = -362;

    void Construct(Engine::Optional<Engine::Ref<FeatureSectionManager>> featureSectionManager);

private:
    void OnEnable() override;

    Engine::Ref<Engine::RectTransform> m_ImageRectTransform;
    Engine::Ref<FeatureSectionManager> m_FeatureSectionManager;
};

}  // namespace Kelvo
