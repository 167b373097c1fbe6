/*
 * Runs an endless linear tween on the z angle while enabled, and on disable kills it and sets the
 * icon upright.
 */
#include "game/menu/widgets/AutoSpinGui.h"

#include "engine/tween/Ease.h"

namespace Kelvo {

KELVO_REGISTER(AutoSpinGui);

void AutoSpinGui::OnEnable() {
    // The tween reads its start from here; a full turn to 360 looks the same as 0, so restarting
    // shows no jump.
    m_Angle = 0;
    m_Tween = Engine::Tween::To(
                  this, [this] { return m_Angle; },
                  [this](float angle) {
                      m_Angle = angle;
                      transform().SetLocalEulerAngles({0, 0, angle});
                  },
                  360.f, 1)
                  .SetEase(Engine::Ease::Linear)
                  .SetLoops(-1, Engine::LoopType::Restart)
                  .SetUpdate(true);
}

void AutoSpinGui::OnDisable() {
    m_Tween.Kill();
    transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace Kelvo
