#include "game/menu/widgets/LoadingEnergyBallGui.h"

#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(LoadingEnergyBallGui);

void LoadingEnergyBallGui::SetColor(const Engine::Color& color) {
    // A ball that names no image of its own tints the one beside it.
    const auto ball = m_EnergyBall ? m_EnergyBall : GetComponent<Engine::Image>();
    if (ball) ball->SetColor(color);
}

}  // namespace Kelvo
