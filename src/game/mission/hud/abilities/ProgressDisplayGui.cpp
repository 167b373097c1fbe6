/*
 * Draws an ability's charge into an icon, a fill, a text and a glow, and skips a part that is not
 * assigned. SetProgress updates the glow and the fill on each call, but rebuilds the localized
 * seconds only when the tenth of a second to be shown changes. The last text stays in m_ShownText,
 * from which Rewrite restores it without localizing again.
 */
#include "game/mission/hud/abilities/ProgressDisplayGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(ProgressDisplayGui);

void ProgressDisplayGui::Describe(Engine::Type<ProgressDisplayGui>& type) {
    type.Name("Kelvo::ProgressDisplayGui")
        .Base<Engine::Component>()
        .Field("m_Highlight", &ProgressDisplayGui::m_Highlight)
        .Field("m_Icon", &ProgressDisplayGui::m_Icon)
        .Field("m_Text", &ProgressDisplayGui::m_Text)
        .Field("m_Progress", &ProgressDisplayGui::m_Progress)
        .Field("inverted", &ProgressDisplayGui::inverted);
}

void ProgressDisplayGui::SetLocked(bool locked) {
    if (m_Progress) m_Progress->gameObject().SetActive(!locked);
    if (m_Text) m_Text->gameObject().SetActive(!locked);
    if (m_Icon) m_Icon->SetAlpha(locked ? 0.5f : 1.0f);
    // Locking puts the glow out, but unlocking does not light it again; that waits for the next
    // SetProgress.
    if (locked && m_Highlight) m_Highlight->SetActive(false);
}

void ProgressDisplayGui::SetIcon(const std::string& sprite) {
    if (!m_Icon) return;
    m_Icon->gameObject().SetActive(!sprite.empty());
    if (sprite.empty()) return;
    m_Icon->SetSprite(sprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    m_Icon->SetNativeSize();
}

void ProgressDisplayGui::SetProgress(float progress, float remainingSeconds, bool active) {
    if (m_Highlight) m_Highlight->SetActive(active);
    if (m_Icon) m_Icon->gameObject().SetActive(active || !m_Icon->sprite().empty());
    // With inverted set, a progress of 0.25 fills 0.75, so the bar empties as the progress grows.
    if (m_Progress) m_Progress->SetFillAmount(inverted ? 1.0f - progress : progress);
    // The cast cuts off, it does not round: 3.27 seconds give 32 and are shown as 3.2. The active
    // state uses -1, which no remaining time from zero up can produce, so entering or leaving it
    // brings a new text.
    const int32_t tenths = active ? -1 : static_cast<int32_t>(remainingSeconds * 10.0f);
    if (tenths == m_SetSeconds) return;
    m_SetSeconds = tenths;
    if (active || !m_Localization)
        m_ShownText.clear();
    else
        m_ShownText = m_Localization->LocalizeFormat(
            "ID_XSecondsShort", {Tarnwick::Core::NumberFormatting::FormatN1(static_cast<float>(tenths) / 10.0f)});
    if (m_Text) m_Text->SetText(m_ShownText);
}

void ProgressDisplayGui::Rewrite() {
    if (m_Text) m_Text->SetText(m_ShownText);
}

void ProgressDisplayGui::ActiveDurationColorChange(bool activeDuration) {
    if (m_Text) m_Text->SetColor(activeDuration ? KelvoColors::azure() : KelvoColors::white());
    if (m_Progress)
        m_Progress->SetColor(activeDuration ? KelvoColors::azure().WithAlpha(0.5f) : KelvoColors::whiteHalf());
}

}  // namespace Kelvo
