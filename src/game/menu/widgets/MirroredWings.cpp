/*
 * Turns one index into a call for the left wing and one for the right, checking each row by itself
 * because the rows may differ in length or have gaps. Place builds on Each: x 120 puts the left
 * wing at 120 and the right at -120.
 */
#include "game/menu/widgets/MirroredWings.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/widgets/FrameTimeline.h"

namespace Kelvo {

void MirroredWings::Each(int index, const std::function<void(Engine::RectTransform& rect, float mirror)>& act) const {
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    if (at < m_Left.size() && m_Left[at]) act(m_Left[at]->rectTransform(), 1);
    if (at < m_Right.size() && m_Right[at]) act(m_Right[at]->rectTransform(), -1);
}

void MirroredWings::Place(int index, float x) const {
    Each(index, [x](Engine::RectTransform& rect, float mirror) { FrameTimeline::SetX(rect, mirror * x); });
}

}  // namespace Kelvo
