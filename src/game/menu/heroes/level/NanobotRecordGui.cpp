/*
 * Fills one nanobot row from the model and plays the floating minus count when nanobots are spent.
 * Initialize reads count and experience afresh and stores the callback that a tap runs later. A
 * tap animates the row only if that callback reports an immediate use, while Animate can also be
 * called from outside with a larger count and a delay. Running tweens are kept in one list so a
 * new animation can cancel the old one.
 */
#include "game/menu/heroes/level/NanobotRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/nanobots/NanobotManager.h"

namespace Kelvo {

KELVO_REGISTER(NanobotRecordGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
// Lets the tween lengths be written as frame counts at 60 per second: 5 * kFrame is about 0.083.
constexpr float kFrame = 1.f / 60.f;
constexpr float kRestY = 65;
}  // namespace

void NanobotRecordGui::Construct(Engine::Ref<NanobotManager> nanobotManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_NanobotManager = std::move(nanobotManager);
    m_Localization = std::move(localization.value);
}

// May be called again to refresh the row. Without model data both count and experience fall back
// to 0, which also disables the button and hides the count part.
void NanobotRecordGui::Initialize(Nanobot id, bool canUseNanobot, UseNanobot useNanobot) {
    const auto& data = m_NanobotManager->data();
    const int32_t count = data ? data->GetNanobotCount(id) : 0;
    const int32_t xp = data ? data->GetXpReward(id) : 0;
    m_UseNanobot = std::move(useNanobot);
    m_Id = id;
    if (m_Icon) {
        m_Icon->SetSprite(NanobotGui::GetSpriteName(id));
        m_Icon->SetNativeSize();
    }
    if (m_Number) m_Number->SetText(Format::FormatRoman(NanobotGui::GetNumber(id)));
    if (m_XpReward)
        m_XpReward->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_PlusXP", {Format::Format(xp)})
                                           : "+" + Format::Format(xp));
    if (m_Button) m_Button->SetInteractable(canUseNanobot && count > 0);
    if (m_CountPart) m_CountPart->SetActive(count > 0);
    if (m_CountValue) m_CountValue->SetText(Format::Format(count));
    // The handler is added once however often the row is refreshed. It reads m_UseNanobot and m_Id
    // at the tap, so a refresh needs no new connection.
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &NanobotRecordGui::OnClick);
        m_ClickConnected = true;
    }
}

void NanobotRecordGui::StopTweenAnimations() {
    // The list is swapped out before the loop, so m_TweenList is already empty while the old
    // tweens are being killed.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
    if (!m_AnimationCount) return;
    m_AnimationCount->SetAlpha(0);
    if (auto rect = m_AnimationCount->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, kRestY});
}

// Fades in over 5 frames after the delay, holds for 20, then fades out over 5. The rise to 140
// lasts 25 frames, so it ends together with the fade-out.
void NanobotRecordGui::Animate(int32_t count, float delay) {
    StopTweenAnimations();
    if (!m_AnimationCount) return;
    auto text = m_AnimationCount;
    text->SetText("-" + Format::Format(count));
    auto fade = [this, text](float to, float duration, float wait) {
        return Engine::Tween::To(
                   this, [text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, to, duration)
            .SetDelay(wait);
    };
    // The second stage starts from the first one's completion and joins the same list, so
    // StopTweenAnimations can cancel either stage. The lambda copies fade because Animate has
    // returned by then.
    m_TweenList.push_back(fade(1, 5 * kFrame, delay).OnComplete([this, text, fade] {
        m_TweenList.push_back(fade(0, 5 * kFrame, 20 * kFrame));
        if (auto rect = text->GetComponent<Engine::RectTransform>())
            m_TweenList.push_back(Engine::Tween::To(
                this, [rect] { return rect->anchoredPosition().y; },
                [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, 140.f, 25 * kFrame));
    }));
}

void NanobotRecordGui::OnClick() {
    if (m_UseNanobot && m_UseNanobot(m_Id)) Animate(1, 0);
}

void NanobotRecordGui::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &NanobotRecordGui::OnClick);
    m_ClickConnected = false;
}

}  // namespace Kelvo
