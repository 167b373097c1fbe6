/*
 * Draws a leaderboard tab button in its selected or unselected look and reports taps with the
 * index it was given. Every change of look goes through Initialize, which either sets the values
 * at once or starts one tween per part. The tweens are kept so that the next change, or the
 * button's destruction, can stop them.
 */
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardTopButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventLeaderBoardTopButton);

void AllianceEventLeaderBoardTopButton::Describe(Engine::Type<AllianceEventLeaderBoardTopButton>& type) {
    using B = AllianceEventLeaderBoardTopButton;
    type.Name("Kelvo::AllianceEventLeaderBoardTopButton")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Rectangle", &B::m_Rectangle)
        .Field("m_Background", &B::m_Background)
        .Field("m_Glow", &B::m_Glow)
        .Field("m_Text", &B::m_Text);
}

// Index and callback are stored before the click is connected, so a tap finds both in place.
void AllianceEventLeaderBoardTopButton::FirstInitialize(int32_t index, OpenTab openTab) {
    m_Index = index;
    m_OpenTab = std::move(openTab);
    if (m_Button) m_Button->onClick.Add(this, &AllianceEventLeaderBoardTopButton::OnClicked);
}

void AllianceEventLeaderBoardTopButton::Initialize(bool animate, bool highlighted, float duration) {
    // Running tweens are stopped first, or an older fade would go on writing over the new look.
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    const Engine::Color text = highlighted ? KelvoColors::azure() : KelvoColors::whiteHalf();
    // The selected button sits 4 units higher, at -36 against -40.
    const float y = highlighted ? -36.f : -40.f;
    const float background = highlighted ? 1.f : 0.5f;
    const float glow = highlighted ? 1.f : 0.f;
    if (!animate) {
        if (m_Text) m_Text->SetColor(text);
        // Only the height changes; x is read back and kept.
        if (m_Rectangle) m_Rectangle->SetAnchoredPosition({m_Rectangle->anchoredPosition().x, y});
        if (m_Background) m_Background->SetAlpha(background);
        if (m_Glow) m_Glow->SetAlpha(glow);
        return;
    }
    // Each part has a fixed slot in m_Tweens, and a missing part leaves its slot alone.
    if (m_Text) m_Tweens[0] = Engine::UiTweens::ColorTo(*m_Text, text, duration);
    if (m_Rectangle) m_Tweens[1] = Engine::UiTweens::AnchoredY(*m_Rectangle, y, duration);
    if (m_Background) m_Tweens[2] = Engine::UiTweens::Fade(*m_Background, background, duration);
    if (m_Glow) m_Tweens[3] = Engine::UiTweens::Fade(*m_Glow, glow, duration);
}

void AllianceEventLeaderBoardTopButton::SetInteractable(bool on) {
    if (m_Button) m_Button->SetInteractable(on);
}

void AllianceEventLeaderBoardTopButton::ShowSelected(bool selected, float duration) {
    Initialize(duration > 0, selected, duration);
    // The selected button is locked, so tapping the open tab does not open it again.
    SetInteractable(!selected);
}

void AllianceEventLeaderBoardTopButton::OnClicked() {
    // Calling an empty std::function would throw, so a button without a callback ignores the tap.
    if (m_OpenTab) m_OpenTab(m_Index);
}

void AllianceEventLeaderBoardTopButton::OnDestroy() {
    // Stops the tweens so that none outlives the button it animates.
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
