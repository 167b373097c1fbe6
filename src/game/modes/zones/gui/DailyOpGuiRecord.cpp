/*
 * Draws one daily op as a rung and plays its win and unlock animations. Initialize stores the
 * mission and the tap callback, then paints the state it is told to show through SetUpState, which
 * both animations reuse for their starting look. Movement is split between m_Node, which runs the
 * finish, unlock and pulse timelines on the images from NodeParts, and m_NumberTween, which
 * recolours the number. Initialize has to come before the animations, since it hands those parts
 * to m_Node.
 */
#include "game/modes/zones/gui/DailyOpGuiRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpGuiRecord);

void DailyOpGuiRecord::Describe(Engine::Type<DailyOpGuiRecord>& type) {
    using R = DailyOpGuiRecord;
    type.Name("Kelvo::DailyOpGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Number", &R::m_Number)
        .Field("m_Difficulty", &R::m_Difficulty)
        .Field("m_Lock", &R::m_Lock)
        .Field("m_Border", &R::m_Border)
        .Field("m_UnlockBorder", &R::m_UnlockBorder)
        .Field("m_AnimationBorder", &R::m_AnimationBorder)
        .Field("m_BorderAlphaCurve", &R::m_BorderAlphaCurve)
        .Field("m_PurpleGlow", &R::m_PurpleGlow)
        .Field("m_GlowAlphaCurve", &R::m_GlowAlphaCurve)
        .Field("m_WeaponTypeHolder", &R::m_WeaponTypeHolder)
        .Field("m_WeaponTypeIcon", &R::m_WeaponTypeIcon)
        .Field("m_SmallCard", &R::m_SmallCard)
        .Field("m_Stars", &R::m_Stars)
        .Field("m_MissionGlowSound", &R::m_MissionGlowSound)
        .Field("m_FinishedMission", &R::m_FinishedMission)
        .Field("m_UnlockedMission", &R::m_UnlockedMission)
        .Field("m_StarSound", &R::m_StarSound);
}

void DailyOpGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_Node.Use(*this, std::move(sounds.value));
}

void DailyOpGuiRecord::OnEnable() {
    // The click handler stays connected through OnDisable and goes in OnDestroy, so the flag keeps
    // a second enable from adding it twice.
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &DailyOpGuiRecord::OnPlayMissionClicked);
        m_Connected = true;
    }
}

MissionNodeAnimation::Parts DailyOpGuiRecord::NodeParts() const {
    // The values are matched by position, so their order has to follow
    // MissionNodeAnimation::Parts.
    return {m_AnimationBorder,
            m_PurpleGlow,
            m_BorderAlphaCurve,
            m_GlowAlphaCurve,
            m_Border,
            m_UnlockBorder,
            m_Lock,
            m_Stars,
            m_MissionGlowSound,
            m_FinishedMission,
            m_UnlockedMission,
            m_StarSound};
}

void DailyOpGuiRecord::Initialize(Engine::Ref<DailyOpMission> dailyOp, OpenDailyOp openDailyOp, int32_t shownStars,
                                  bool shownLocked, bool isCurrent) {
    m_Node.SetParts(NodeParts());
    // Running timelines end before the new look is painted, since they work on the same images and
    // number.
    StopAnimations();
    m_DailyOp = std::move(dailyOp);
    m_OpenDailyOp = std::move(openDailyOp);
    // Without a mission the old texts and images stay, and a tap does nothing because
    // OnPlayMissionClicked checks m_DailyOp.
    if (!m_DailyOp) return;
    if (m_Number) m_Number->SetText(Tarnwick::Core::NumberFormatting::FormatRoman(m_DailyOp->dailyOpNumber()));
    if (m_Difficulty) m_Difficulty->SetText(m_DailyOp->dailyOpNumberDifficulty());
    SetCard();
    SetUpState(shownLocked, shownStars);
    if (m_UnlockBorder) {
        m_UnlockBorder->transform().SetLocalScale({0.5f, 0.5f, 1});
        m_UnlockBorder->SetAlpha(0);
    }
    // The unlock animation shakes and bursts the padlock, so alpha, scale and rotation go back to
    // rest here.
    if (m_Lock) {
        m_Lock->SetAlpha(1);
        m_Lock->transform().SetLocalScale({1, 1, 1});
        m_Lock->transform().SetLocalEulerAngles({0, 0, 0});
    }
    m_Node.Pulse(isCurrent);
}

// Needs m_DailyOp to be set, which Initialize checks before the call. A reward of another kind, or
// a card that is not an ItemCard, leaves the item null and hides the small card.
void DailyOpGuiRecord::SetCard() {
    if (!m_SmallCard) return;
    const auto reward = m_DailyOp->itemCardReward().As<GameRewardCard>();
    const auto item = reward ? reward->card().As<ItemCard>() : nullptr;
    // A rung without an item card shows none rather than the card of the category shown before.
    m_SmallCard->gameObject().SetActive(static_cast<bool>(item));
    if (item) m_SmallCard->Initialize(item.get());
}

// Locked takes precedence over complete. An open rung with 2 stars gets an azure number, the plain
// frame and star images 0 and 1; with 3 stars the number turns yellow and the frame changes too.
void DailyOpGuiRecord::SetUpState(bool isLocked, int32_t stars) {
    const bool complete = stars >= 3;
    if (m_Number)
        m_Number->SetColor(isLocked   ? KelvoColors::grayBlue()
                           : complete ? KelvoColors::yellow()
                                      : KelvoColors::azure());
    SetBorderIcon(isLocked, complete);
    if (m_WeaponTypeHolder) m_WeaponTypeHolder->SetActive(!isLocked);
    if (m_WeaponTypeIcon && m_DailyOp)
        m_WeaponTypeIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(m_DailyOp->leaderType()));
    if (m_Lock) m_Lock->gameObject().SetActive(isLocked);
    for (size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i]) {
            m_Stars[i]->gameObject().SetActive(static_cast<int32_t>(i) < stars);
            m_Stars[i]->transform().SetLocalScale({1, 1, 1});
            m_Stars[i]->SetAlpha(1);
        }
}

void DailyOpGuiRecord::SetBorderIcon(bool isLocked, bool isFullStars) {
    if (m_Border)
        m_Border->SetSprite(isLocked      ? "kelvo-menu-mission-locked"
                            : isFullStars ? "kelvo-menu-mission-3stars"
                                          : "kelvo-menu-mission");
}

void DailyOpGuiRecord::AnimateMissionFinished(int32_t before, int32_t after, float delay, float dur) {
    m_Node.StopFinish();
    SetUpState(false, before);
    // A daily op finished for the first time glows as it did before the win.
    m_Node.Pulse(before == 0);
    // The frame and number keep the look for `before` until the inner callback runs. An `after` of
    // 2 then just stops the pulse, while 3 also brings the three-star frame and the yellow number.
    // The added twenty steps come to 1 second when dur is 0.05.
    m_Node.StartFinish(before, after, delay, dur, [this, after, dur](float stars) {
        m_Node.AfterFinish(stars + 20 * dur, [this, after] {
            m_Node.Pulse(false);
            if (after < 3) return;
            SetBorderIcon(false, true);
            if (m_Number) m_Number->SetColor(KelvoColors::yellow());
        });
    });
}

void DailyOpGuiRecord::AnimateUnlockMission(float delay, float dur) {
    m_Node.StopUnlock();
    // The rung is drawn locked first, so the padlock is there to shake even if the record was
    // showing an open rung.
    SetUpState(true, 0);
    m_Node.Pulse(false);
    m_Node.StartUnlock(delay, dur, [this] {
        SetUpState(false, 0);
        m_Node.Pulse(true);
    });
    BrightenNumber(delay, dur);
}

void DailyOpGuiRecord::BrightenNumber(float delay, float dur) {
    if (!m_Number) return;
    // The grey number turns azure as the border goes: four steps after the padlock's last turn, over ten.
    constexpr float kShakeSteps = 4.0f * (MissionNodeAnimation::MAX_SHAKE_COUNT + 1);
    // The lambdas hold a raw pointer, so the tween must not outlive the text; StopAnimations,
    // which OnDisable also calls, kills it.
    Engine::Text* number = m_Number.get();
    // With dur 0.05 the colour starts to change 0.2 seconds after the shake steps and takes 0.5
    // seconds.
    m_NumberTween = Engine::Tween::To(
                        this, [number] { return number->color(); },
                        [number](Engine::Color color) { number->SetColor(color); }, KelvoColors::azure(), 10 * dur)
                        .SetDelay(delay + (kShakeSteps + 4) * dur);
}

// The pulse is left alone here: Initialize sets it afresh and OnDisable stops it separately.
void DailyOpGuiRecord::StopAnimations() {
    m_Node.StopFinish();
    m_Node.StopUnlock();
    m_NumberTween.Kill();
}

void DailyOpGuiRecord::OnDisable() {
    StopAnimations();
    m_Node.StopPulse();
}

void DailyOpGuiRecord::OnPlayMissionClicked() {
    if (m_OpenDailyOp && m_DailyOp) m_OpenDailyOp(m_DailyOp);
}

void DailyOpGuiRecord::OnDestroy() {
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
