/*
 * Draws one key of a stage card, either set at once by Initialize or faded in by Animate, with the
 * tweens kept in one list so BeforeHide can stop them.
 */
#include "game/modes/zones/gui/DarkZoneStageKeyRecord.h"

#include "engine/ui/Image.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStageKeyRecord);

namespace {
constexpr float kDimKey = 0.2f;
}

void DarkZoneStageKeyRecord::Describe(Engine::Type<DarkZoneStageKeyRecord>& type) {
    type.Name("Kelvo::DarkZoneStageKeyRecord")
        .Base<Engine::Component>()
        .Field("m_ButtonBackground", &DarkZoneStageKeyRecord::m_ButtonBackground)
        .Field("m_KeySmall", &DarkZoneStageKeyRecord::m_KeySmall);
}

void DarkZoneStageKeyRecord::Initialize(bool acquired) {
    GuiParts::SetActive(m_ButtonBackground, acquired);
    // Animate may have been stopped partway through its fade, so full alpha is restored here.
    MapParts::SetAlpha(m_ButtonBackground, 1.0f);
    MapParts::SetAlpha(m_KeySmall, acquired ? 1.0f : kDimKey);
}

float DarkZoneStageKeyRecord::Animate(float dur, float delay) {
    BeforeHide();
    GuiParts::SetActive(m_ButtonBackground, false);
    // The fade lasts ten times dur: with dur 0.05 and delay 0.1 it takes 0.5 s and the method
    // returns 0.6.
    const float fade = 10 * dur;
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        delay,
        [this, fade] {
            GuiParts::SetActive(m_ButtonBackground, true);
            MapParts::SetAlpha(m_ButtonBackground, 0.0f);
            // Added to the list only once the delay is over, so a stop before then means the fades
            // never start.
            m_TweenList.push_back(MapParts::Fade(m_ButtonBackground, 1.0f, fade).SetUpdate(true));
            m_TweenList.push_back(MapParts::Fade(m_KeySmall, 1.0f, fade).SetUpdate(true));
        },
        this));
    return fade + delay;
}

void DarkZoneStageKeyRecord::BeforeHide() { MapParts::KillAll(m_TweenList); }

}  // namespace Kelvo
