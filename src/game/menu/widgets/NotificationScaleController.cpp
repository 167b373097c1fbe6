/*
 * Starts one endless tween that swings m_Scale between 1 and kPeak, 0.8 s each way, for others to
 * read through scale().
 */
#include "game/menu/widgets/NotificationScaleController.h"

namespace Kelvo {

KELVO_REGISTER(NotificationScaleController);

void NotificationScaleController::Start() {
    m_Scale = 1;
    m_ScaleTween = Engine::Tween::To(
                       this, [this] { return m_Scale; }, [this](float value) { m_Scale = value; }, kPeak, kSeconds)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Kelvo
