/*
 * Advances the window's sweep clock by frame time; a larger m_TimeSpeed makes a slower pass.
 */
#include "game/menu/widgets/sweep/ButtonEffectGuiController.h"

#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(ButtonEffectGuiController);

void ButtonEffectGuiController::Update() { m_Clock.Advance(Engine::Time::deltaTime(), m_TimeSpeed); }

}  // namespace Kelvo
