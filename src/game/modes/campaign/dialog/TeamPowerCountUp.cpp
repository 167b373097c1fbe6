/*
 * Writes a team's power into a text, either at once or as a tweened count. Write is the one place
 * that changes m_Value, and the tween reads its start from there, so the stored number and the
 * text move together.
 */
#include "game/modes/campaign/dialog/TeamPowerCountUp.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

void TeamPowerCountUp::Show(Engine::Object* owner, Engine::Ref<Engine::Text> text, int32_t power, int32_t bonus,
                            bool counted, float delay) {
    // Has to come before the write, or the old tween could overwrite the new number.
    Stop();
    // With power 1200 and bonus 300, a counted show starts at 1200 and climbs to 1500 after the
    // delay; an uncounted one writes 1500 now.
    Write(text, counted ? power : power + bonus);
    if (!counted) return;
    m_Tween = Engine::Tween::To(
                  owner, [this] { return static_cast<float>(m_Value); },
                  [this, text](float value) { Write(text, static_cast<int32_t>(std::lround(value))); },
                  static_cast<float>(power + bonus), kDuration)
                  .SetDelay(delay)
                  .SetUpdate(true);
}

void TeamPowerCountUp::Stop() {
    if (m_Tween) m_Tween.Kill();
    m_Tween = {};
}

void TeamPowerCountUp::Write(const Engine::Ref<Engine::Text>& text, int32_t value) {
    m_Value = value;
    if (text) text->SetText(Tarnwick::Core::NumberFormatting::Format(value));
}

}  // namespace Kelvo
