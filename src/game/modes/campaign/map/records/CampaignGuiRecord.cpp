/*
 * Draws one mission node and moves it between locked, open and finished. Initialize stores the
 * mission, look and difficulty before anything else is set up, because the SetUp methods read them
 * back from the members. The finish and unlock animations first put the node into its earlier
 * state, then give m_Node callbacks that switch it to the later one. m_Node runs the pulse, finish
 * and unlock, while the hard glow's tween is kept here; OnDisable stops them all.
 */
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

template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
template <class T>
bool Shown(const Engine::Ref<T>& part) {
    return part && part->gameObject().activeSelf();
}
// Changes the height only; the x set in the layout survives switching between big and small nodes.
template <class T>
void SetY(const Engine::Ref<T>& part, float y) {
    if (!part) return;
    if (auto rect = part->template GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}
void SetScale(const Engine::Ref<Engine::Component>& part, float scale) {
    if (part) part->transform().SetLocalScale({scale, scale, 1});
}
void KillAll(std::vector<Engine::Tween>& list) {
    // The list is emptied before the first Kill, so a tween added meanwhile lands in a fresh list
    // and doesn't disturb this loop.
    for (auto& tween : std::exchange(list, {})) tween.Kill();
}

// Both lambdas hold their own reference to the graphic, which keeps it alive as long as the tween
// does. A missing graphic gives an empty tween.
Engine::Tween Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        graphic.get(), [graphic] { return graphic->alpha(); }, [graphic](float value) { graphic->SetAlpha(value); },
        alpha, seconds);
}

// Null unless the reward is a card reward whose card is a hero card; callers use that as the test
// for showing a portrait.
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

// Each service may be absent: without the unlock manager no unlock info appears, and without
// localization its raw title id is shown.
void CampaignGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Node.Use(*this, std::move(soundsManager.value));
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Localization = std::move(localization.value);
}

void CampaignGuiRecord::Initialize(Engine::Ref<CampaignMissionBase> mission, Engine::Ref<MissionLook> lookDefinition,
                                   Difficulty difficulty, PlayCampaign playCampaign, bool isCurrent, bool showUnlocks) {
    // Comes before SetAnimation below, so that the pulse works on the current parts.
    m_Node.SetParts(NodeParts());
    m_ShowUnlocks = showUnlocks;
    m_IsInTutorial = false;
    m_Mission = std::move(mission);
    // A missing look puts the node at the centre of its parent, so the code below can read m_Look
    // without a check.
    m_Look = lookDefinition ? std::move(lookDefinition) : Engine::New<MissionLook>(0.5f, 0.5f);
    m_Difficulty = difficulty;
    m_PlayCampaign = std::move(playCampaign);
    if (!rectTransform) rectTransform = GetComponent<Engine::RectTransform>();
    if (rectTransform)
        rectTransform->SetAnchors({m_Look->positionX, m_Look->positionY}, {m_Look->positionX, m_Look->positionY});
    SetSize(m_Look->isBig);

    const bool hard = difficulty == Difficulty::Hard;
    // Without a mission the node counts as open with zero stars and an empty number, and OnClicked
    // ignores it.
    const bool locked = m_Mission && (hard ? m_Mission->lockedHard() : m_Mission->lockedNormal());
    const int stars = m_Mission ? (hard ? m_Mission->hardStars() : m_Mission->normalStars()) : 0;
    if (m_MissionNumber)
        m_MissionNumber->SetText(
            m_Mission ? Tarnwick::Core::NumberFormatting::Format(static_cast<int>(m_Mission->displayNumber())) : "");
    SetUpState(locked, stars > 0, stars);
    SetUpMiddleIcon();
    SetAnimation(isCurrent);
    // Initialize runs again whenever the node shows another mission. The flag keeps the handler
    // from being added twice, which would start the campaign twice per click.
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
    // The middle star hangs 22 units lower than its neighbours in both sizes: -140 against -118
    // when big, -110 against -88 when small.
    for (size_t i = 0; i < m_StarParents.size(); ++i)
        SetY(m_StarParents[i], i == 1 ? (isBig ? -140.f : -110.f) : (isBig ? -118.f : -88.f));
}

// Sets the whole static look from its arguments, not from the mission's own stars, so that the
// animations can show a state the mission has already left.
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
    // Restores full alpha and scale, whatever an earlier animation left on the lock.
    if (isLocked && m_Locked) {
        m_Locked->SetAlpha(1);
        m_Locked->transform().SetLocalScale({1, 1, 1});
    }
    // Star i is lit when i < stars: with 2 stars, indices 0 and 1 show and index 2 hides.
    for (size_t i = 0; i < m_Stars.size(); ++i) Show(m_Stars[i], static_cast<int>(i) < stars);
    SetUpUnlocks(isFinished);
}

void CampaignGuiRecord::SetUpUnlocks(bool isFinished) {
    std::string titleId;
    // The manager is asked last, only if all other conditions hold. Its call both decides whether
    // there is something to announce and fills titleId, which is therefore read only when shown is
    // true.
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
    // A boss mission that also rewards a hero card can show just one of the two: the hero on Hard,
    // the boss icon otherwise.
    if (m_Difficulty == Difficulty::Hard) {
        Show(m_HeroMask, card);
        Show(m_BossIcon, boss && !card);
    } else {
        Show(m_BossIcon, boss);
        Show(m_HeroMask, card && !boss);
    }
    // The number gives way to either icon by alpha alone; its object stays active and its text
    // stays set.
    if (m_MissionNumber) m_MissionNumber->SetAlpha(card || boss ? 0.f : 1.f);
    if (card && m_HeroCutout) {
        m_HeroCutout->SetSprite(hero->cardSpriteName());
        m_HeroCutout->SetNativeSize();
        if (auto rect = m_HeroCutout->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(hero->faceOffsetForSmallCard() - Engine::Vector2(0, 10));
    }
}

void CampaignGuiRecord::StopPulse() { m_Node.StopPulse(); }

void CampaignGuiRecord::SetAnimation(bool isCurrent) { m_Node.Pulse(isCurrent); }

// The flag outlives this call: the next unlock animation reads it to leave the node still once it
// opens, then clears it.
void CampaignGuiRecord::TutorialStopPulsate() {
    m_IsInTutorial = true;
    SetAnimation(false);
}

void CampaignGuiRecord::AnimateMode(Difficulty difficulty, bool instant, float dur) {
    // An earlier fade has to end first, or it would go on writing its own alpha over the new one.
    KillAll(m_HardTweenList);
    const float alpha = difficulty == Difficulty::Hard ? 1.f : 0.f;
    if (!m_HardGlow) return;
    if (instant)
        m_HardGlow->SetAlpha(alpha);
    else
        m_HardTweenList.push_back(Fade(m_HardGlow, alpha, dur));
}

void CampaignGuiRecord::AnimateCampaignFinished(int beforeGameStars, int afterGameStars, float delay, float dur) {
    const int before = beforeGameStars;
    // A worse replay never takes stars away: 3 before and 1 after still animates as 3 to 3.
    const int after = std::max(afterGameStars, beforeGameStars);
    m_Node.StopFinish();
    // Starts from the result before the game. From 0 stars the node is open, unchecked and
    // pulsing; from 1 it already has its check and stays still.
    SetUpState(false, before > 0, before);
    SetAnimation(before == 0);
    m_Node.StartFinish(before, after, delay, dur, [this, before, after, dur](float t) {
        // Only a first completion pops the check in; on a replay SetUpState has already shown it.
        if (before == 0) m_Node.AfterFinish(t, [this, after] { AnimateCheck(after >= 3); });
        m_Node.AfterFinish(t, [this] {
            StopPulse();
            // Passing true hides the unlock info, as a finished mission has nothing left to
            // announce.
            SetUpUnlocks(true);
        });
        // The three-star look follows 20 durations after t, so with dur 0.1 it comes 2 seconds
        // later. The check turns gold here only on a replay, because AnimateCheck has already
        // chosen the sprite for a first completion.
        m_Node.AfterFinish(t + 20 * dur, [this, before, after] {
            if (after < 3) return;
            if (m_Border) m_Border->SetSprite("kelvo-menu-mission-3stars");
            if (m_BossIcon) m_BossIcon->SetColor(KelvoColors::yellowBoss());
            if (before > 0 && m_Completed) m_Completed->SetSprite("kelvo-menu-mission-completed-ico-gold");
        });
    });
}

void CampaignGuiRecord::AnimateCheck(bool isFullStars) {
    if (!m_Completed) return;
    m_Completed->SetSprite(isFullStars ? "kelvo-menu-mission-completed-ico-gold" : "kelvo-menu-mission-completed-ico");
    m_Node.PopIn(m_Completed);
}

void CampaignGuiRecord::AnimateUnlockCampaign(float delay, float dur) {
    m_Node.StopUnlock();
    // Shows the lock even if the mission's data already says open, so that there is something to
    // unlock.
    SetUpState(true, false, 0);
    // If Hard is still locked for this mission, the node keeps its lock and merely pulses; no
    // unlock is started.
    if (m_Difficulty == Difficulty::Hard && m_Mission && m_Mission->lockedHard()) {
        SetAnimation(true);
        return;
    }
    SetAnimation(false);
    m_Node.StartUnlock(delay, dur, [this] {
        SetUpState(false, false, 0);
        // The flag set by TutorialStopPulsate suppresses the pulse for this one unlock; later ones
        // pulse again.
        SetAnimation(!m_IsInTutorial);
        m_IsInTutorial = false;
    });
}

// The list is positional, so its order has to match the fields of Parts.
MissionNodeAnimation::Parts CampaignGuiRecord::NodeParts() const {
    return {m_AnimationBorder, m_PurpleGlow, m_BorderAlphaCurve, m_GlowAlphaCurve,  m_Border,          m_UnlockBorder,
            m_Locked,          m_Stars,      m_MissionGlowSound, m_FinishedMission, m_UnlockedMission, m_StarSound};
}

bool CampaignGuiRecord::showsLock() const { return Shown(m_Locked); }
bool CampaignGuiRecord::showsCheck() const { return Shown(m_Completed); }
// Counts the star objects switched on, which may trail the mission's own count while a finish is
// animated.
int CampaignGuiRecord::shownStars() const {
    int shown = 0;
    for (const auto& star : m_Stars) shown += Shown(star) ? 1 : 0;
    return shown;
}

// The finish and unlock callbacks and the glow tween work on this node's parts, so none may go on
// once it is disabled. The click handler stays connected until OnDestroy.
void CampaignGuiRecord::OnDisable() {
    StopPulse();
    KillAll(m_HardTweenList);
    m_Node.StopFinish();
    m_Node.StopUnlock();
}

void CampaignGuiRecord::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &CampaignGuiRecord::OnClicked);
    m_ClickConnected = false;
}

}  // namespace Kelvo
