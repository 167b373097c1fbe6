#include "game/menu/tasks/TasksTopButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(TasksTopButton);

void TasksTopButton::AnimateShow(float duration) {
    if (!m_Background) return;
    auto rect = m_Background->GetComponent<Engine::RectTransform>();
    const float half = duration * 0.5f;
    Keep(Engine::UiTweens::AnchoredY(*rect, m_OffsetTopY, half).SetEase(Engine::Ease::OutSine));
    Keep(Engine::UiTweens::AnchoredY(*rect, m_OffsetMiddleY, half).SetEase(Engine::Ease::InSine).SetDelay(half));
}

}  // namespace Kelvo
