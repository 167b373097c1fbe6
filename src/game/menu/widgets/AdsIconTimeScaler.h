#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

/// Swells an ad icon and lets it shrink back, on real time, so that a paused game still shows it breathing.
class AdsIconTimeScaler : public Engine::Component {
public:
    static void Describe(Engine::Type<AdsIconTimeScaler>& type) {
        type.Name("Kelvo::AdsIconTimeScaler")
            .Base<Engine::Component>()
            .Field("m_From", &AdsIconTimeScaler::m_From)
            .Field("m_To", &AdsIconTimeScaler::m_To)
            .Field("m_Duration", &AdsIconTimeScaler::m_Duration);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetScale(float scale);

    float m_From = 1;
    float m_To = 1.05f;
    float m_Duration = 1;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Kelvo
