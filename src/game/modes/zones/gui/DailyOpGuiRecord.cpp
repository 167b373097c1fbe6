#include "game/modes/zones/gui/DailyOpGuiRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpGuiRecord);

namespace {
constexpr float kShakeSeconds = 0.6f, kLockFade = 0.25f, kStarPop = 0.3f, kStarStep = 0.2f, kGlowSeconds = 1.0f;
}

void DailyOpGuiRecord::Describe(Engine::Type<DailyOpGuiRecord>& type) {
    type.Name("Kelvo::DailyOpGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &DailyOpGuiRecord::m_Button)
        .Field("m_Number", &DailyOpGuiRecord::m_Number)
        .Field("m_Difficulty", &DailyOpGuiRecord::m_Difficulty)
        .Field("m_Lock", &DailyOpGuiRecord::m_Lock)
        .Field("m_Border", &DailyOpGuiRecord::m_Border)
        .Field("m_AnimationBorder", &DailyOpGuiRecord::m_AnimationBorder)
        .Field("m_WeaponTypeHolder", &DailyOpGuiRecord::m_WeaponTypeHolder)
        .Field("m_WeaponTypeIcon", &DailyOpGuiRecord::m_WeaponTypeIcon)
        .Field("m_SmallCard", &DailyOpGuiRecord::m_SmallCard)
        .Field("m_Stars", &DailyOpGuiRecord::m_Stars);
}

void DailyOpGuiRecord::OnEnable() {
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &DailyOpGuiRecord::OnClicked);
        m_Connected = true;
    }
}

void DailyOpGuiRecord::Initialize(Engine::Ref<DailyOpMission> dailyOp, Selected selected, int32_t shownStars,
                                  bool shownLocked, bool isCurrent) {
    FinishAnimations();
    m_DailyOp = std::move(dailyOp);
    m_Selected = std::move(selected);
    if (!m_DailyOp) return;
    if (m_Number) m_Number->SetText(Tarnwick::Core::NumberFormatting::FormatRoman(m_DailyOp->dailyOpNumber()));
    if (m_Difficulty) m_Difficulty->SetText(m_DailyOp->dailyOpNumberDifficulty());
    SetCard();
    if (m_Lock) {
        m_Lock->SetAlpha(1);
        m_Lock->transform().SetLocalEulerAngles({0, 0, 0});
    }
    SetUpState(shownLocked, shownStars);
    SetAnimation(isCurrent);
}

void DailyOpGuiRecord::SetCard() {
    if (!m_SmallCard) return;
    const auto reward = m_DailyOp->itemCardReward().As<GameRewardCard>();
    const auto item = reward ? reward->card().As<ItemCard>() : nullptr;
    // A rung without an item card shows none rather than the card of the category shown before.
    m_SmallCard->gameObject().SetActive(static_cast<bool>(item));
    if (item) m_SmallCard->Initialize(item.get());
}

void DailyOpGuiRecord::SetUpState(bool isLocked, int32_t stars) {
    const bool complete = stars >= 3;
    if (m_Number)
        m_Number->SetColor(isLocked   ? KelvoColors::grayBlue()
                           : complete ? KelvoColors::yellow()
                                      : KelvoColors::azure());
    if (m_Border)
        m_Border->SetSprite(isLocked   ? "kelvo-menu-mission-locked"
                            : complete ? "kelvo-menu-mission-3stars"
                                       : "kelvo-menu-mission");
    if (m_WeaponTypeHolder) m_WeaponTypeHolder->SetActive(!isLocked);
    if (m_WeaponTypeIcon && m_DailyOp)
        m_WeaponTypeIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(m_DailyOp->leaderType()));
    if (m_Lock) m_Lock->gameObject().SetActive(isLocked);
    ShowStars(stars);
}

void DailyOpGuiRecord::SetAnimation(bool isCurrent) {
    StopGlow();
    if (!isCurrent || !m_AnimationBorder) return;
    // The rung to play next sends out a ring, once a second.
    m_GlowTweens.push_back(
        Engine::UiTweens::ScaleTo(m_AnimationBorder->transform(), {1.6f, 1.6f, 1}, kGlowSeconds).SetLoops(-1));
    m_AnimationBorder->SetAlpha(0.9f);
    m_GlowTweens.push_back(Engine::UiTweens::Fade(*m_AnimationBorder, 0, kGlowSeconds).SetLoops(-1));
}

void DailyOpGuiRecord::StopGlow() {
    for (auto& tween : std::exchange(m_GlowTweens, {})) tween.Kill();
    if (!m_AnimationBorder) return;
    m_AnimationBorder->transform().SetLocalScale({1, 1, 1});
    m_AnimationBorder->SetAlpha(0);
}

void DailyOpGuiRecord::ShowStars(int32_t count) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        m_Stars[i]->SetSprite(static_cast<int32_t>(i) < count ? "star" : "star_empty");
        m_Stars[i]->transform().SetLocalScale({1, 1, 1});
    }
}

float DailyOpGuiRecord::AnimateUnlock(float delay) {
    if (!m_Lock) return delay;
    Engine::Image* lock = m_Lock.get();
    m_TweenList.push_back(Engine::Tween::ShakeRotation(
                              this, [lock] { return lock->transform().localRotation(); },
                              [lock](Engine::Quaternion q) { lock->transform().SetLocalRotation(q); },
                              Engine::Vector3(0, 0, 25), kShakeSeconds, 12, 0, true)
                              .SetDelay(delay)
                              .SetUpdate(true));
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_Lock, 0, kLockFade)
                              .SetDelay(delay + kShakeSeconds)
                              .SetUpdate(true)
                              .OnComplete([this] {
                                  SetUpState(false, m_DailyOp ? m_DailyOp->stars() : 0);
                                  SetAnimation(true);
                              }));
    return delay + kShakeSeconds + kLockFade;
}

float DailyOpGuiRecord::AnimateStars(int32_t from, float delay) {
    const int32_t to = m_DailyOp ? m_DailyOp->stars() : from;
    for (int32_t i = from; i < to && i < static_cast<int32_t>(m_Stars.size()); ++i) {
        Engine::Image* star = m_Stars[static_cast<size_t>(i)].get();
        if (!star) continue;
        m_TweenList.push_back(Engine::Tween::DelayedCall(delay, [star] { star->SetSprite("star"); }, this));
        star->transform().SetLocalScale({0, 0, 0});
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(star->transform(), {1, 1, 1}, kStarPop)
                                  .SetDelay(delay)
                                  .SetEase(Engine::Ease::OutBack)
                                  .SetUpdate(true));
        delay += kStarStep;
    }
    const int32_t stars = to;
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        delay + kStarPop,
        [this, stars] {
            SetUpState(false, stars);
            SetAnimation(false);
        },
        this));
    return delay + kStarPop;
}

void DailyOpGuiRecord::FinishAnimations() {
    // Completing a tween may run its completion; the list is walked by index in case one adds more.
    for (size_t i = 0; i < m_TweenList.size(); ++i) m_TweenList[i].Kill(true);
    m_TweenList.clear();
}

void DailyOpGuiRecord::OnClicked() {
    if (m_Selected && m_DailyOp) m_Selected(m_DailyOp);
}

void DailyOpGuiRecord::OnDestroy() {
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
