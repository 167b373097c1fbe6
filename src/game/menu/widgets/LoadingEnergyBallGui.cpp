#include "game/menu/widgets/LoadingEnergyBallGui.h"

#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(LoadingEnergyBallGui);

void LoadingEnergyBallGui::SetColor(const Engine::Color& color) {
    if (m_EnergyBall) m_EnergyBall->SetColor(color);
}

}  // namespace Kelvo
