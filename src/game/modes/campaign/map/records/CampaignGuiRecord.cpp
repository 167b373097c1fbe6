#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/ScaledTextRectTransform.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"

namespace Kelvo {

KELVO_REGISTER(CampaignGuiRecord);

namespace {

constexpr int kGlowSoundLayer = 30;

template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
template <class T>
bool Shown(const Engine::Ref<T>& part) {
    return part && part->gameObject().activeSelf();
}
template <class T>
void SetY(const Engine::Ref<T>& part, float y) {
    if (!part) return;
    if (auto rect = part->template GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}
void SetScale(const Engine::Ref<Engine::Component>& part, float scale) {
    if (part) part->transform().SetLocalScale({scale, scale, 1});
}
void SetAlpha(const Engine::Ref<Engine::Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}
void KillAll(std::vector<Engine::Tween>& list) {
    for (auto& tween : std::exchange(list, {})) tween.Kill();
}

Engine::Tween Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        graphic.get(), [graphic] { return graphic->alpha(); }, [graphic](float value) { graphic->SetAlpha(value); },
        alpha, seconds);
}
Engine::Tween Scale(const Engine::Ref<Engine::Component>& part, float scale, float seconds) {
    if (!part) return {};
    return Engine::Tween::To(
        part.get(), [part] { return part->transform().localScale(); },
        [part](Engine::Vector3 value) { part->transform().SetLocalScale(value); }, Engine::Vector3(scale, scale, 1),
        seconds);
}

Engine::Ref<Hero> HeroOf(const Engine::Ref<GameReward>& reward) {
    const auto card = reward.As<GameRewardCard>();
    const auto heroCard = card ? card->card().As<HeroCard>() : Engine::Ref<HeroCard>();
    return heroCard ? heroCard->hero() : Engine::Ref<Hero>();
}

}  // namespace

void CampaignGuiRecord::Describe(Engine::Type<CampaignGuiRecord>& type) {
    type.Name("Kelvo::CampaignGuiRecord")
        .Base<Engine::Component>()
        .Field("rectTransform", &CampaignGuiRecord::rectTransform)
        .Field("m_Button", &CampaignGuiRecord::m_Button)
        .Field("m_Completed", &CampaignGuiRecord::m_Completed)
        .Field("m_UnlocksInfoPart", &CampaignGuiRecord::m_UnlocksInfoPart)
        .Field("m_UnlocksInfoText", &CampaignGuiRecord::m_UnlocksInfoText)
        .Field("m_SmallGlow", &CampaignGuiRecord::m_SmallGlow)
        .Field("m_BigGlow", &CampaignGuiRecord::m_BigGlow)
        .Field("m_PurpleGlow", &CampaignGuiRecord::m_PurpleGlow)
        .Field("m_GlowAlphaCurve", &CampaignGuiRecord::m_GlowAlphaCurve)
        .Field("m_BorderAlphaCurve", &CampaignGuiRecord::m_BorderAlphaCurve)
        .Field("m_ScaleAbleObject", &CampaignGuiRecord::m_ScaleAbleObject)
        .Field("m_AnimationBorder", &CampaignGuiRecord::m_AnimationBorder)
        .Field("m_HardGlow", &CampaignGuiRecord::m_HardGlow)
        .Field("m_Border", &CampaignGuiRecord::m_Border)
        .Field("m_UnlockBorder", &CampaignGuiRecord::m_UnlockBorder)
        .Field("m_BossIcon", &CampaignGuiRecord::m_BossIcon)
        .Field("m_MissionNumber", &CampaignGuiRecord::m_MissionNumber)
        .Field("m_HeroMask", &CampaignGuiRecord::m_HeroMask)
        .Field("m_HeroCutout", &CampaignGuiRecord::m_HeroCutout)
        .Field("m_HeroTypeRectTransform", &CampaignGuiRecord::m_HeroTypeRectTransform)
        .Field("m_HeroTypeIcon", &CampaignGuiRecord::m_HeroTypeIcon)
        .Field("m_StarParents", &CampaignGuiRecord::m_StarParents)
        .Field("m_Stars", &CampaignGuiRecord::m_Stars)
        .Field("m_Locked", &CampaignGuiRecord::m_Locked)
        .Field("m_MissionGlowSound", &CampaignGuiRecord::m_MissionGlowSound)
        .Field("m_FinishedMission", &CampaignGuiRecord::m_FinishedMission)
        .Field("m_UnlockedMission", &CampaignGuiRecord::m_UnlockedMission)
        .Field("m_StarSound", &CampaignGuiRecord::m_StarSound);
}

void CampaignGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_SoundsManager = std::move(soundsManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Localization = std::move(localization.value);
}

void CampaignGuiRecord::Initialize(Engine::Ref<CampaignMissionBase> mission, Engine::Ref<MissionLook> lookDefinition,
                                   Difficulty difficulty, PlayCampaign playCampaign, bool isCurrent, bool showUnlocks) {
    m_ShowUnlocks = showUnlocks;
    m_IsInTutorial = false;
    m_Mission = std::move(mission);
    m_Look = lookDefinition ? std::move(lookDefinition) : Engine::New<MissionLook>(0.5f, 0.5f);
    m_Difficulty = difficulty;
    m_PlayCampaign = std::move(playCampaign);
    if (!rectTransform) rectTransform = GetComponent<Engine::RectTransform>();
    if (rectTransform)
        rectTransform->SetAnchors({m_Look->positionX, m_Look->positionY}, {m_Look->positionX, m_Look->positionY});
    SetSize(m_Look->isBig);

    const bool hard = difficulty == Difficulty::Hard;
    const bool locked = m_Mission && (hard ? m_Mission->lockedHard() : m_Mission->lockedNormal());
    const int stars = m_Mission ? (hard ? m_Mission->hardStars() : m_Mission->normalStars()) : 0;
    if (m_MissionNumber)
        m_MissionNumber->SetText(
            m_Mission ? Tarnwick::Core::NumberFormatting::Format(static_cast<int>(m_Mission->displayNumber())) : "");
    SetUpState(locked, stars > 0, stars);
    SetUpMiddleIcon();
    SetAnimation(isCurrent);
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &CampaignGuiRecord::OnClicked);
        m_ClickConnected = true;
    }
}

void CampaignGuiRecord::OnClicked() {
    if (m_PlayCampaign && m_Mission) m_PlayCampaign(m_Mission);
}

void CampaignGuiRecord::SetSize(bool isBig) {
    SetY(m_Completed, isBig ? 100.f : 80.f);
    SetScale(m_ScaleAbleObject.As<Engine::Component>(), isBig ? 1.f : 0.8f);
    Show(m_BigGlow, isBig);
    Show(m_SmallGlow, !isBig);
    if (m_PurpleGlow)
        if (auto rect = m_PurpleGlow->GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta(isBig ? Engine::Vector2(550, 550) : Engine::Vector2(440, 440));
    SetY(m_HeroTypeRectTransform, isBig ? -85.f : -63.f);
    SetY(m_Locked, isBig ? -83.f : -61.f);
    for (size_t i = 0; i < m_StarParents.size(); ++i)
        SetY(m_StarParents[i], i == 1 ? (isBig ? -140.f : -110.f) : (isBig ? -118.f : -88.f));
}

void CampaignGuiRecord::SetUpState(bool isLocked, bool isFinished, int stars) {
    const bool full = stars >= 3;
    if (m_Border)
        m_Border->SetSprite(isLocked ? "kelvo-menu-mission-locked"
                                     : (full ? "kelvo-menu-mission-3stars" : "kelvo-menu-mission"));
    if (m_BossIcon) m_BossIcon->SetColor(!isLocked && full ? KelvoColors::yellowBoss() : Engine::Color{1, 1, 1, 1});
    Show(m_HeroTypeRectTransform, !isLocked);
    if (!isLocked && m_HeroTypeIcon && m_Mission) {
        m_HeroTypeIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(m_Mission->leaderType()));
        m_HeroTypeIcon->SetNativeSize();
    }
    Show(m_Completed, isFinished);
    if (isFinished && m_Completed)
        m_Completed->SetSprite(full ? "kelvo-menu-mission-completed-ico-gold" : "kelvo-menu-mission-completed-ico");
    Show(m_Locked, isLocked);
    if (isLocked && m_Locked) {
        m_Locked->SetAlpha(1);
        m_Locked->transform().SetLocalScale({1, 1, 1});
    }
    for (size_t i = 0; i < m_Stars.size(); ++i) Show(m_Stars[i], static_cast<int>(i) < stars);
    SetUpUnlocks(isFinished);
}

void CampaignGuiRecord::SetUpUnlocks(bool isFinished) {
    std::string titleId;
    const bool shown = m_Difficulty != Difficulty::Hard && m_ShowUnlocks && !isFinished && m_GameModesUnlockManager &&
                       m_GameModesUnlockManager->SetMissionRecordUnlockTitle(titleId, m_Mission.As<CampaignMission>());
    Show(m_UnlocksInfoPart, shown);
    if (shown && m_UnlocksInfoText)
        m_UnlocksInfoText->SetText(m_Localization ? m_Localization->Localize(titleId) : titleId);
}

void CampaignGuiRecord::SetUpMiddleIcon() {
    const bool boss = m_Mission && m_Mission->isBoss();
    const auto reward = m_Mission ? m_Mission->HeroCardReward(m_Difficulty) : Engine::Ref<GameReward>();
    const auto hero = HeroOf(reward);
    const bool card = static_cast<bool>(hero);
    if (m_Difficulty == Difficulty::Hard) {
        Show(m_HeroMask, card);
        Show(m_BossIcon, boss && !card);
    } else {
        Show(m_BossIcon, boss);
        Show(m_HeroMask, card && !boss);
    }
    if (m_MissionNumber) m_MissionNumber->SetAlpha(card || boss ? 0.f : 1.f);
    if (card && m_HeroCutout) {
        m_HeroCutout->SetSprite(hero->cardSpriteName());
        m_HeroCutout->SetNativeSize();
        if (auto rect = m_HeroCutout->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(hero->faceOffsetForSmallCard() - Engine::Vector2(0, 10));
    }
}

void CampaignGuiRecord::StopPulse() {
    KillAll(m_TweenList);
    m_SynchronizationTween = {};
    SetAlpha(m_AnimationBorder, 0);
}

void CampaignGuiRecord::SetAnimation(bool isCurrent) {
    StopPulse();
    SetScale(m_AnimationBorder.As<Engine::Component>(), 1);
    SetAlpha(m_AnimationBorder, 0);
    SetAlpha(m_PurpleGlow, 0);
    if (!isCurrent) return;
    if (m_AnimationBorder) {
        m_SynchronizationTween = Scale(m_AnimationBorder.As<Engine::Component>(), 2, 1)
                                     .SetLoops(-1, Engine::LoopType::Restart)
                                     .OnStepComplete([this] { PlaySound(m_MissionGlowSound, kGlowSoundLayer); });
        m_TweenList.push_back(m_SynchronizationTween);
        m_TweenList.push_back(
            Fade(m_AnimationBorder, 1, 1).SetEase(m_BorderAlphaCurve).SetLoops(-1, Engine::LoopType::Restart));
    }
    if (m_PurpleGlow)
        m_TweenList.push_back(
            Fade(m_PurpleGlow, 1, 1).SetEase(m_GlowAlphaCurve).SetLoops(-1, Engine::LoopType::Restart));
    PlaySound(m_MissionGlowSound, kGlowSoundLayer);
}

void CampaignGuiRecord::TutorialStopPulsate() {
    m_IsInTutorial = true;
    SetAnimation(false);
}

void CampaignGuiRecord::AnimateMode(Difficulty difficulty, bool instant, float dur) {
    KillAll(m_HardTweenList);
    const float alpha = difficulty == Difficulty::Hard ? 1.f : 0.f;
    if (!m_HardGlow) return;
    if (instant)
        m_HardGlow->SetAlpha(alpha);
    else
        m_HardTweenList.push_back(Fade(m_HardGlow, alpha, dur));
}

void CampaignGuiRecord::Delay(std::vector<Engine::Tween>& list, float seconds, std::function<void()> action) {
    list.push_back(Engine::Tween::DelayedCall(seconds, std::move(action), this));
}

Engine::Tween CampaignGuiRecord::PopIn(const Engine::Ref<Engine::Image>& image, float dur) {
    if (!image) return {};
    Show(image, true);
    image->transform().SetLocalScale({4, 4, 1});
    image->SetAlpha(0);
    m_FinishMission.push_back(Scale(image.As<Engine::Component>(), 1, 20 * dur).SetEase(Engine::Ease::InSine));
    return Fade(image, 1, 14 * dur);
}

void CampaignGuiRecord::StopFinish() { KillAll(m_FinishMission); }

void CampaignGuiRecord::AnimateCampaignFinished(int beforeGameStars, int afterGameStars, float delay, float dur) {
    StopFinish();
    m_FinishDuration = dur;
    const int before = beforeGameStars;
    const int after = std::max(afterGameStars, beforeGameStars);
    SetUpState(false, before > 0, before);
    SetAnimation(before == 0);
    Delay(m_FinishMission, delay, [this, before, after, dur] {
        PlaySound(m_FinishedMission);
        for (int i = before; i < after; ++i)
            Delay(m_FinishMission, 6 * dur * static_cast<float>(i - before), [this, i] { AnimateStar(i); });
        const float t = 6 * dur * static_cast<float>(after - before);
        if (before == 0) Delay(m_FinishMission, t, [this, after] { AnimateCheck(after >= 3); });
        Delay(m_FinishMission, t, [this] {
            StopPulse();
            SetUpUnlocks(true);
        });
        Delay(m_FinishMission, t + 20 * dur, [this, before, after] {
            if (after < 3) return;
            if (m_Border) m_Border->SetSprite("kelvo-menu-mission-3stars");
            if (m_BossIcon) m_BossIcon->SetColor(KelvoColors::yellowBoss());
            if (before > 0 && m_Completed) m_Completed->SetSprite("kelvo-menu-mission-completed-ico-gold");
        });
    });
}

void CampaignGuiRecord::AnimateStar(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Stars.size()) return;
    PlaySound(m_StarSound);
    m_FinishMission.push_back(PopIn(m_Stars[static_cast<size_t>(index)], m_FinishDuration));
}

void CampaignGuiRecord::AnimateCheck(bool isFullStars) {
    if (!m_Completed) return;
    m_Completed->SetSprite(isFullStars ? "kelvo-menu-mission-completed-ico-gold" : "kelvo-menu-mission-completed-ico");
    m_FinishMission.push_back(PopIn(m_Completed, m_FinishDuration));
}

void CampaignGuiRecord::StopUnlock() {
    KillAll(m_UnlockMission);
    m_ShakeAnimation.Kill();
    if (m_Locked) m_Locked->transform().SetLocalEulerAngles({0, 0, 0});
    SetAlpha(m_Border, 1);
    SetScale(m_Border.As<Engine::Component>(), 1);
    SetAlpha(m_UnlockBorder, 0);
}

void CampaignGuiRecord::AnimateUnlockCampaign(float delay, float dur) {
    StopUnlock();
    m_Duration = dur;
    SetUpState(true, false, 0);
    if (m_Difficulty == Difficulty::Hard && m_Mission && m_Mission->lockedHard()) {
        SetAnimation(true);
        return;
    }
    SetAnimation(false);
    Delay(m_UnlockMission, delay, [this, dur] {
        PlaySound(m_UnlockedMission);
        m_ShakeCount = MAX_SHAKE_COUNT;
        m_Duration = dur;
        if (m_Locked) m_Locked->transform().SetLocalEulerAngles({0, 0, 0});
        ShakeLock();
    });
}

void CampaignGuiRecord::ShakeLock() {
    const int count = m_ShakeCount;
    // -12, +10, -8, +6, -4, +2 and back to 0 degrees: each swing the other way and smaller.
    const float degrees = 2.f * static_cast<float>(count) * (count % 2 == 1 ? 1.f : -1.f);
    if (!m_Locked) {
        AfterShake();
        return;
    }
    auto lock = m_Locked;
    m_ShakeAnimation = Engine::Tween::To(
        this, [lock] { return lock->transform().localEulerAngles().z; },
        [lock](float z) { lock->transform().SetLocalEulerAngles({0, 0, z}); }, degrees, 4 * m_Duration);
    if (count >= 1) {
        m_ShakeCount = count - 1;
        m_ShakeAnimation.OnComplete([this] { ShakeLock(); });
    } else {
        m_ShakeAnimation.OnComplete([this] { AfterShake(); });
    }
}

void CampaignGuiRecord::AfterShake() {
    const float dur = m_Duration;
    m_UnlockMission.push_back(Fade(m_Locked, 0, 10 * dur));
    m_UnlockMission.push_back(Scale(m_Locked.As<Engine::Component>(), 4, 10 * dur));
    m_UnlockMission.push_back(Scale(m_Border.As<Engine::Component>(), 0.5f, 10 * dur).SetDelay(4 * dur));
    m_UnlockMission.push_back(Fade(m_Border, 0, 10 * dur).SetDelay(4 * dur));
    SetScale(m_UnlockBorder.As<Engine::Component>(), 0.5f);
    SetAlpha(m_UnlockBorder, 0);
    m_UnlockMission.push_back(Scale(m_UnlockBorder.As<Engine::Component>(), 1, 10 * dur).SetDelay(10 * dur));
    auto done = [this] {
        SetUpState(false, false, 0);
        SetAnimation(!m_IsInTutorial);
        m_IsInTutorial = false;
        SetAlpha(m_Border, 1);
        SetScale(m_Border.As<Engine::Component>(), 1);
        SetAlpha(m_UnlockBorder, 0);
    };
    if (m_UnlockBorder)
        m_UnlockMission.push_back(Fade(m_UnlockBorder, 1, 10 * dur).SetDelay(10 * dur).OnComplete(done));
    else
        Delay(m_UnlockMission, 20 * dur, done);
}

void CampaignGuiRecord::PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound, int layer) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, false, layer);
}

bool CampaignGuiRecord::showsLock() const { return Shown(m_Locked); }
bool CampaignGuiRecord::showsCheck() const { return Shown(m_Completed); }
int CampaignGuiRecord::shownStars() const {
    int shown = 0;
    for (const auto& star : m_Stars) shown += Shown(star) ? 1 : 0;
    return shown;
}

void CampaignGuiRecord::OnDisable() {
    StopPulse();
    KillAll(m_HardTweenList);
    StopFinish();
    StopUnlock();
}

void CampaignGuiRecord::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &CampaignGuiRecord::OnClicked);
    m_ClickConnected = false;
}

}  // namespace Kelvo
