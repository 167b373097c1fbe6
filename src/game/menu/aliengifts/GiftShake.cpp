/*
 * Plays the shake as a function of the time since its start, so a slow frame skips ahead rather
 * than stretching it. A negative m_ShakeStart means that no shake is running.
 */
#include "game/menu/aliengifts/GiftShake.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(GiftShake::Step);

void GiftShake::Update(Engine::RectTransform& icon, const std::vector<Step>& steps, double interval, double now) {
    if (steps.empty()) return;
    if (m_ShakeStart < 0 && now >= m_NextShake) {
        m_ShakeStart = now;
        m_NextShake = now + interval;
    }
    if (m_ShakeStart < 0) return;
    // With three steps, 0.1 seconds after the start gives about 1.5: index 1, halfway from the
    // first pose to the second. At 0.21 seconds the index is 3, which ends the shake.
    const double elapsed = (now - m_ShakeStart) / kStepSeconds;
    const auto index = static_cast<size_t>(std::floor(elapsed));
    if (index >= steps.size()) return SetEndState(icon, steps);
    const Step rest{};
    const Step& from = index == 0 ? rest : steps[index - 1];
    const bool first = index == 0;
    const bool last = index + 1 == steps.size();
    // A single step is both first and last, and eases in.
    const auto ease = first ? Engine::Ease::InSine : last ? Engine::Ease::OutSine : Engine::Ease::Linear;
    Pose(icon, from, steps[index], Engine::Eases::Evaluate(ease, static_cast<float>(elapsed - std::floor(elapsed))));
}

void GiftShake::SetEndState(Engine::RectTransform& icon, const std::vector<Step>& steps) {
    m_ShakeStart = -1;
    const Step end = steps.empty() ? Step{} : steps.back();
    Pose(icon, end, end, 1);
}

void GiftShake::Pose(Engine::RectTransform& icon, const Step& from, const Step& to, float t) const {
    icon.transform().SetLocalEulerAngles(from.rotation + (to.rotation - from.rotation) * t);
    icon.SetAnchoredPosition(from.anchoredPosition + (to.anchoredPosition - from.anchoredPosition) * t);
}

}  // namespace Kelvo
