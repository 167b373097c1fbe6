#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// The tinted ball that stands in a hero view while its pictures load.
class LoadingEnergyBallGui : public Engine::Component {
public:
    static void Describe(Engine::Type<LoadingEnergyBallGui>& type) {
        type.Name("Kelvo::LoadingEnergyBallGui")
            .Base<Engine::Component>()
            .Field("m_EnergyBall", &LoadingEnergyBallGui::m_EnergyBall);
    }
    void SetColor(const Engine::Color& color);

private:
    Engine::Ref<Engine::Image> m_EnergyBall;
};

}  // namespace Kelvo
