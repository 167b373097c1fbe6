#include "game/mission/hud/progress/BossMissionProgressGui.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(BossMissionProgressGui);

namespace {
/// Sixteen frames at sixty a second.
constexpr float kHitSeconds = 16.0f / 60.0f;
const Engine::Vector3 kHitFrom{1, 0.4f, 1};
const Engine::Vector3 kHitTo{1, 1.4f, 1};
}  // namespace

void BossMissionProgressGui::Describe(Engine::Type<BossMissionProgressGui>& type) {
    type.Name("Kelvo::BossMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_HealthProgress", &BossMissionProgressGui::m_HealthProgress)
        .Field("m_ArmorProgress", &BossMissionProgressGui::m_ArmorProgress)
        .Field("m_HitImage", &BossMissionProgressGui::m_HitImage)
        .Field("m_AlphaCurve", &BossMissionProgressGui::m_AlphaCurve);
}

void BossMissionProgressGui::Initialize() {
    m_PreviousHp = m_PreviousArmor = 1;
    if (!isActive()) return;
    // The bars drop at once: nothing switches smoothing on again.
    Smoothing(false);
    const float health = RemainingShare(m_Reporter->progress());
    const float armor = RemainingShare(m_Reporter->armorProgress());
    UpdateHealthProgress(health);
    UpdateArmorProgress(armor);
    // A show in mid-fight (after a pause, say) measures the next hit from what the bars show now, not from a whole
    // boss, which would flash a hit over all the health lost so far.
    m_PreviousHp = health;
    m_PreviousArmor = armor;
}

void BossMissionProgressGui::DoUpdate() {
    const float health = RemainingShare(m_Reporter->progress());
    const float armor = RemainingShare(m_Reporter->armorProgress());
    UpdateHealthProgress(health);
    UpdateArmorProgress(armor);
    HealthAndArmorMissionProgressGuiBase::DoUpdate();
    // One hit piece serves both bars, so an armour loss replaces a health loss of the same frame.
    if (health < m_PreviousHp) {
        if (m_HitImage) AnimateBar(health, m_PreviousHp, m_HpWidth, *m_HitImage, 1);
        m_PreviousHp = health;
    }
    if (armor < m_PreviousArmor) {
        if (m_HitImage) AnimateBar(armor, m_PreviousArmor, m_ArmorWidth, *m_HitImage, 1);
        m_PreviousArmor = armor;
    }
}

void BossMissionProgressGui::AnimateBar(float val, float previousVal, float totalWidth, Engine::Image& hit,
                                        float maxVal) {
    StopHit();
    hit.SetAlpha(0);
    Engine::RectTransform& rect = hit.rectTransform();
    hit.transform().SetLocalScale(kHitFrom);
    const float now = std::clamp(val / maxVal, 0.0f, 1.0f);
    const float before = std::clamp(previousVal / maxVal, 0.0f, 1.0f);
    rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, (before - now) * totalWidth);
    // The piece starts where the bar now ends, measured from the bar's centre.
    rect.SetAnchoredPosition({now * totalWidth - totalWidth / 2, rect.anchoredPosition().y});
    m_HitTween = Engine::UiTweens::Fade(hit, 1, kHitSeconds).SetEase(m_AlphaCurve);
    m_HitTransformTween = Engine::UiTweens::ScaleTo(hit.transform(), kHitTo, kHitSeconds);
}

void BossMissionProgressGui::StopHit() {
    if (m_HitTween.IsActive()) {
        m_HitTween.Kill();
        if (m_HitImage) m_HitImage->SetAlpha(0);
    }
    if (m_HitTransformTween.IsActive()) {
        m_HitTransformTween.Kill();
        if (m_HitImage) m_HitImage->transform().SetLocalScale(kHitFrom);
    }
}

}  // namespace Kelvo
