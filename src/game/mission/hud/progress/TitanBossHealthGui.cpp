/*
 * Shows a titan boss's retreat timer, hit points, health bar and count of broken hearts, all
 * polled from one reporter. Initialize writes every part in forced mode without animation;
 * DoUpdate then touches a text only when its value differs from the last one shown. A large enough
 * loss of hit points flashes a strip on the bar, and a change in the titan's level plays the
 * heart-break sequence. The two animations keep separate tween lists, so either can be restarted
 * or stopped alone.
 */
#include "game/mission/hud/progress/TitanBossHealthGui.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"
#include "game/mission/runtime/progress/TitanBossHealthReporter.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

using Engine::Ease;
using Engine::UiTweens;
using Engine::Vector3;
using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(TitanBossHealthGui);

namespace {

constexpr float kFlashSeconds = 0.1f;
// The smallest loss that flashes, as a share of the maximum hit points.
constexpr float kFlashShare = 0.01f;
const Vector3 kHidden{0.001f, 0.001f, 1};
const Vector3 kShown{1, 1, 1};

/// Hit points as the display counts them: truncated, and held within an int however large a titan grows.
int32_t WholeHp(double hp) {
    constexpr double top = std::numeric_limits<int32_t>::max();
    // NaN is replaced first because std::clamp would pass it through, all its comparisons being
    // false. The clamp then turns -3 into 0 and 3,000,000,000 into 2,147,483,647, so the cast
    // stays in range.
    return Engine::CheckedCast<int32_t>(std::clamp(std::isnan(hp) ? 0.0 : hp, 0.0, top));
}

}  // namespace

void TitanBossHealthGui::Describe(Engine::Type<TitanBossHealthGui>& type) {
    type.Name("Kelvo::TitanBossHealthGui")
        .Base<Engine::Component>()
        .Field("m_TimeText", &TitanBossHealthGui::m_TimeText)
        .Field("m_TitanTypeIconParent", &TitanBossHealthGui::m_TitanTypeIconParent)
        .Field("m_TitanTypeIcon", &TitanBossHealthGui::m_TitanTypeIcon)
        .Field("m_GlowColored", &TitanBossHealthGui::m_GlowColored)
        .Field("m_GlowPieceRectTransform", &TitanBossHealthGui::m_GlowPieceRectTransform)
        .Field("m_HeartsBrokenNumberText", &TitanBossHealthGui::m_HeartsBrokenNumberText)
        .Field("m_HeartBrokenLeftPart", &TitanBossHealthGui::m_HeartBrokenLeftPart)
        .Field("m_HeartBrokenRightPart", &TitanBossHealthGui::m_HeartBrokenRightPart)
        .Field("m_HeartFullRectTransform", &TitanBossHealthGui::m_HeartFullRectTransform)
        .Field("m_ProgressFillBackground", &TitanBossHealthGui::m_ProgressFillBackground)
        .Field("m_ProgressFill", &TitanBossHealthGui::m_ProgressFill)
        .Field("m_HealthText", &TitanBossHealthGui::m_HealthText)
        .Field("m_FillParentRectTransform", &TitanBossHealthGui::m_FillParentRectTransform)
        .Field("m_HeartBrokenText", &TitanBossHealthGui::m_HeartBrokenText)
        .Field("m_ProgressCanvasGroup", &TitanBossHealthGui::m_ProgressCanvasGroup)
        .Field("m_DamageFlash", &TitanBossHealthGui::m_DamageFlash);
}

void TitanBossHealthGui::Initialize(Engine::Ref<TitanBossHealthReporter> reporter) {
    m_Reporter = std::move(reporter);
    // A null reporter is allowed: the display keeps its last content and DoUpdate does nothing.
    if (!m_Reporter) return;
    // The stored values are set before the forced updates, so UpdateHp compares equal numbers and
    // opening on a wounded titan causes no flash. SetUpLook comes last in the block since it reads
    // m_HeartsBroken, and it needs the titan to exist.
    if (m_Reporter->titan()) {
        m_Hp = WholeHp(m_Reporter->actualHp());
        m_HeartsBroken = m_Reporter->currentTitanLevel();
        SetUpLook();
    }
    UpdateTime(true);
    UpdateBar(true);
    UpdateHp(true);
}

void TitanBossHealthGui::DoUpdate() {
    if (!m_Reporter) return;
    UpdateTime(false);
    UpdateBar(false);
    UpdateHp(false);
}

bool TitanBossHealthGui::ProcessHpChanged(int32_t previousHp, int32_t newHp, int32_t maxHp) {
    // Healing, an unchanged value and a maximum of zero never flash; the last also avoids a
    // division by zero. Of 1000 hit points, a loss of 15 gives 0.015 and flashes, while a loss of
    // 5 gives 0.005 and does not.
    if (newHp >= previousHp || maxHp <= 0) return false;
    return static_cast<float>(previousHp - newHp) / static_cast<float>(maxHp) >= kFlashShare;
}

void TitanBossHealthGui::OnDestroy() {
    // One heart tween has a callback that holds this object, so the tweens must not outlive it.
    Stop(m_HeartBrokenTweens, false);
    Stop(m_DamageFlashTweens, false);
}

void TitanBossHealthGui::SetUpLook() {
    ShowTitanTypeIcon();
    const auto zombie = m_Reporter->titan()->zombie();
    const Engine::Color element = ElementTypeGui::GetHealthBarColor(zombie ? zombie->elementType() : ElementType::None);
    // Only the colour changes; each image keeps the alpha it already has.
    for (const auto& image : {m_ProgressFillBackground, m_GlowColored})
        if (image) image->SetColor(element.WithAlpha(image->alpha()));
    // A titan met with hearts already broken gets this text at full scale without the animation.
    if (m_HeartsBroken > 0 && m_HeartBrokenText) m_HeartBrokenText->transform().SetLocalScale(kShown);
}

std::string TitanBossHealthGui::shownTitanTypeSprite() const {
    // An icon under an inactive parent may still hold a sprite, so visibility is checked before
    // the sprite is reported.
    if (!m_TitanTypeIconParent || !m_TitanTypeIconParent->activeInHierarchy() || !m_TitanTypeIcon) return "";
    return m_TitanTypeIcon->sprite();
}

void TitanBossHealthGui::ShowTitanTypeIcon() {
    if (!m_TitanTypeIcon) return;
    const auto preset = TitanGui::GetDefinition(m_Reporter->titanType());
    if (preset) {
        m_TitanTypeIcon->SetSprite(preset->gameMechanicSpriteName);
        // The native size comes from the sprite, so this has to follow SetSprite.
        m_TitanTypeIcon->SetNativeSize();
    }
    // Set in both directions, so a titan type without a preset or sprite also hides an icon left
    // from an earlier one.
    if (m_TitanTypeIconParent) m_TitanTypeIconParent->SetActive(preset && m_TitanTypeIcon->hasSprite());
}

void TitanBossHealthGui::UpdateTime(bool forced) {
    const int32_t seconds = m_Reporter->secondsToEnd();
    if (seconds == m_ShownTime && !forced) return;
    m_ShownTime = seconds;
    if (!m_TimeText) return;
    const std::string time = NumberFormatting::FormatTimeCountdown(seconds);
    // Without localization the bare time is shown.
    m_TimeText->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_TitanRetreatsInX", {time}) : time);
}

void TitanBossHealthGui::UpdateBar(bool forced) {
    // The fill follows the reporter on every call; only the hearts below wait for a change.
    if (m_ProgressFill) m_ProgressFill->SetFillAmount(m_Reporter->progress());
    const int32_t broken = m_Reporter->currentTitanLevel();
    if (broken == m_HeartsBroken && !forced) return;
    // A forced write sets the number directly, since hearts broken before the display opened
    // should not play as if they broke now.
    if (forced)
        SetBrokenHearts(broken);
    else
        AnimateHeartBroken(broken);
    m_HeartsBroken = broken;
}

void TitanBossHealthGui::UpdateHp(bool forced) {
    const int32_t hp = WholeHp(m_Reporter->actualHp());
    if (hp == m_Hp && !forced) return;
    if (m_HealthText) m_HealthText->SetText(NumberFormatting::Format(hp));
    const int32_t maxHp = WholeHp(m_Reporter->maxHp());
    // m_Hp must still hold the old value here, as both the test and the size of the flash come
    // from the difference; it is overwritten only afterwards.
    if (ProcessHpChanged(m_Hp, hp, maxHp))
        AnimateDamageFlash(static_cast<float>(m_Hp - hp) / static_cast<float>(maxHp), hp, maxHp);
    m_Hp = hp;
}

void TitanBossHealthGui::SetBrokenHearts(int32_t brokenHearts) {
    if (m_HeartsBrokenNumberText)
        m_HeartsBrokenNumberText->SetText(brokenHearts != 0 ? NumberFormatting::Format(-brokenHearts) : "");
}

void TitanBossHealthGui::AnimateDamageFlash(float damagePercentage, int32_t newHp, int32_t maxHp) {
    // A new hit replaces a flash still running, and the start values below are set again from
    // scratch.
    Stop(m_DamageFlashTweens, false);
    if (!m_DamageFlash || !m_FillParentRectTransform) return;
    const float width = m_FillParentRectTransform->size().x;
    Engine::RectTransform& flash = m_DamageFlash->rectTransform();
    // Flattened in height only, so the tween to full scale opens the strip vertically.
    m_DamageFlash->transform().SetLocalScale({1, 0.001f, 1});
    // The strip is as wide as the lost share and is placed at the new hit points. On a bar 200
    // wide, a drop from 50 to 40 of 100 gives a width of 20 at x = 80.
    flash.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    static_cast<float>(Engine::RoundHalfEven(width * damagePercentage)));
    flash.SetAnchoredPosition(
        {static_cast<float>(newHp) / static_cast<float>(maxHp) * width, flash.anchoredPosition().y});
    // Two yoyo loops open the strip in 0.1 s and close it in another 0.1 s, so it ends flat again
    // and needs no separate hiding.
    m_DamageFlashTweens.push_back(
        UiTweens::ScaleTo(m_DamageFlash->transform(), kShown, kFlashSeconds).SetLoops(2, Engine::LoopType::Yoyo));
}

void TitanBossHealthGui::AnimateHeartBroken(int32_t brokenHearts) {
    // The earlier run is completed rather than just cut off, because the number's scale is not
    // reset below and would otherwise start from a half-shrunk state.
    Stop(m_HeartBrokenTweens, true);
    auto& tweens = m_HeartBrokenTweens;
    // Hit points and bar vanish at once to make room for the heart. The bar fades back from 10 to
    // 26 FRAME and the hit points from 24 to 32.
    if (m_HealthText) m_HealthText->SetAlpha(0);
    if (m_ProgressCanvasGroup) m_ProgressCanvasGroup->SetAlpha(0);
    if (m_HeartBrokenText) {
        m_HeartBrokenText->transform().SetLocalScale(kHidden);
        m_HeartBrokenText->SetAlpha(1);
        tweens.push_back(
            UiTweens::ScaleTo(m_HeartBrokenText->transform(), kShown, 14 * FRAME).SetEase(Ease::OutBack, 2));
        // The text has finished growing at 14 FRAME, stays until 22 and is gone at 32.
        tweens.push_back(
            UiTweens::Fade(*m_HeartBrokenText, 0, 10 * FRAME).SetDelay(22 * FRAME).SetEase(Ease::OutBack, 2.5f));
    }
    if (m_ProgressCanvasGroup)
        tweens.push_back(UiTweens::Fade(*m_ProgressCanvasGroup, 1, 16 * FRAME).SetDelay(10 * FRAME));
    // The halves move 40 units apart in opposite directions, left from -25 to -65 and right from
    // 16 to 56. Their fade runs from 12 to 22 FRAME, so it ends together with the movement.
    for (const auto& [half, from, to] :
         {std::tuple{m_HeartBrokenLeftPart, -25.f, -65.f}, std::tuple{m_HeartBrokenRightPart, 16.f, 56.f}}) {
        if (!half) continue;
        Engine::RectTransform& rect = half->rectTransform();
        rect.SetAnchoredPosition({from, rect.anchoredPosition().y});
        // The previous run faded the half to 0, so it has to be made visible again.
        half->SetAlpha(1);
        tweens.push_back(UiTweens::AnchoredX(rect, to, 22 * FRAME).SetEase(Ease::OutBack, 3));
        tweens.push_back(UiTweens::Fade(*half, 0, 10 * FRAME).SetDelay(12 * FRAME));
    }
    // The whole heart grows back from 6 to 24 FRAME, while the broken halves are still drifting
    // off.
    if (m_HeartFullRectTransform) {
        m_HeartFullRectTransform->transform().SetLocalScale(kHidden);
        tweens.push_back(UiTweens::ScaleTo(m_HeartFullRectTransform->transform(), kShown, 18 * FRAME)
                             .SetDelay(6 * FRAME)
                             .SetEase(Ease::OutBack));
    }
    if (m_GlowPieceRectTransform) {
        m_GlowPieceRectTransform->transform().SetLocalScale(kHidden);
        // Grows for 10 FRAME and shrinks for 10, so the glow ends hidden as it began.
        tweens.push_back(UiTweens::ScaleTo(m_GlowPieceRectTransform->transform(), kShown, 10 * FRAME)
                             .SetDelay(6 * FRAME)
                             .SetLoops(2, Engine::LoopType::Yoyo));
    }
    if (m_HeartsBrokenNumberText) {
        Engine::Transform& number = m_HeartsBrokenNumberText->transform();
        // The number changes in the callback, when it has shrunk almost to nothing, so the swap is
        // not seen. Growing back starts at 16 FRAME, well after the shrinking ends at 6, which
        // keeps the two tweens from pulling at the same scale.
        tweens.push_back(UiTweens::ScaleTo(number, kHidden, 6 * FRAME).OnComplete([this, brokenHearts] {
            SetBrokenHearts(brokenHearts);
        }));
        tweens.push_back(UiTweens::ScaleTo(number, kShown, 12 * FRAME).SetDelay(16 * FRAME).SetEase(Ease::OutBack));
    }
    if (m_HealthText) tweens.push_back(UiTweens::Fade(*m_HealthText, 1, 8 * FRAME).SetDelay(24 * FRAME));
}

void TitanBossHealthGui::Stop(std::vector<Engine::Tween>& tweens, bool complete) {
    // Completing a tween can run the heart number's callback inside this loop; that callback only
    // writes text and must not touch the list.
    for (auto& tween : tweens)
        if (tween.IsActive()) tween.Kill(complete);
    tweens.clear();
}

}  // namespace Kelvo
