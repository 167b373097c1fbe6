/*
 * Shows one reward on a large, reusable card and plays its drop. Initialize resets the card,
 * switches the parts it needs, fills them by the kind of reward and hooks the buttons. For a
 * reveal, HideEverythingForAnimation has to come after Initialize, whose reset makes the card
 * visible, and AnimateReward after that. The drop then runs as a chain of completion callbacks,
 * from landing to shake to card count, which share the frame length, the countdown and the card
 * figures through members. BeforeHide stops that chain wherever it stands.
 */
#include "game/menu/rewards/BigCardReward.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventTokenLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(BigCardReward);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using GuiParts::SetActive;

// The countdown runs from this number to 0 with a swing at each value, so 6 gives seven swings; at
// four frames each they fill 28 frames.
constexpr int kShakeSteps = 6;
constexpr float kShakeDegrees = 2;
// Plain seconds, unlike the steps of the drop: a different frame length does not change how long
// the particles stay on.
constexpr float kParticleSeconds = 0.7f;
// The y of the arrow's anchored position: it bobs between 5 and 15 while the bar is full, and
// StopArrow puts it back at 5.
constexpr float kArrowRestY = 5, kArrowTopY = 15, kArrowSeconds = 0.6f;
// Frames of the drop: the card lands 13 frames in and its shake ends 28 frames later; the card count takes 40 more.
constexpr float kLength = 39, kProgressLength = 40;

// Gives null for a reward of another kind and also for an empty reference, since dynamic_cast of a
// null pointer yields null, so one test of the result covers both.
template <class R>
const R* As(const Engine::Ref<GameReward>& reward) {
    return dynamic_cast<const R*>(reward.get());
}

// The result is empty for a reward that is no card, but also for a card reward whose own card is
// empty. Where the two must be told apart, as in FillContent, the caller tests for GameRewardCard
// as well.
Engine::Ref<Card> CardOf(const Engine::Ref<GameReward>& reward) {
    const auto* card = As<GameRewardCard>(reward);
    return card ? card->card() : Engine::Ref<Card>();
}

void SetZRotation(const Engine::Ref<Engine::RectTransform>& rect, float degrees) {
    if (rect) rect->transform().SetLocalEulerAngles({0, 0, degrees});
}

void SetScale(const Engine::Ref<Engine::Image>& image, float xy) {
    if (image) image->transform().SetLocalScale({xy, xy, 1});
}

// The start is read from the transform, so each swing goes on from where the last one left the
// card. The lambdas hold a plain pointer and do not keep the transform alive, so `rect` has to
// outlast the tween.
Engine::Tween RotateTo(Engine::RectTransform& rect, float degrees, float seconds) {
    Engine::Transform* transform = &rect.transform();
    return Engine::Tween::To<Engine::Quaternion>(
        transform, [transform] { return transform->localRotation(); },
        [transform](const Engine::Quaternion& rotation) { transform->SetLocalRotation(rotation); },
        Engine::Quaternions::Euler({0, 0, degrees}), seconds);
}
}  // namespace

// Lists by name the members that are filled from outside: looks, texts, buttons, curves and the
// drop sound. The code of this class never assigns them, which is why the methods test a reference
// before following it. A new part of the card needs its line here too.
void BigCardReward::Describe(Engine::Type<BigCardReward>& type) {
    type.Name("Kelvo::BigCardReward")
        .Base<Engine::Component>()
        .Field("m_Button", &BigCardReward::m_Button)
        .Field("m_CanvasGroup", &BigCardReward::m_CanvasGroup)
        .Field("m_CardContentCanvasGroup", &BigCardReward::m_CardContentCanvasGroup)
        .Field("m_AnimationRectTransform", &BigCardReward::m_AnimationRectTransform)
        .Field("m_CardBackgroundAnimation", &BigCardReward::m_CardBackgroundAnimation)
        .Field("m_CardBackgroundSlowAnimation", &BigCardReward::m_CardBackgroundSlowAnimation)
        .Field("m_CardForegroundAnimation", &BigCardReward::m_CardForegroundAnimation)
        .Field("m_CardBackgroundAnimationCurve", &BigCardReward::m_CardBackgroundAnimationCurve)
        .Field("m_CardBackgroundSlowAnimationCurve", &BigCardReward::m_CardBackgroundSlowAnimationCurve)
        .Field("m_Particles", &BigCardReward::m_Particles)
        .Field("m_HeroCardSimplified", &BigCardReward::m_HeroCardSimplified)
        .Field("m_ItemCardSimplified", &BigCardReward::m_ItemCardSimplified)
        .Field("m_CatalystCardSimplified", &BigCardReward::m_CatalystCardSimplified)
        .Field("m_RandomCardGuiLook", &BigCardReward::m_RandomCardGuiLook)
        .Field("m_UpgradedHeroGui", &BigCardReward::m_UpgradedHeroGui)
        .Field("m_ItemPart", &BigCardReward::m_ItemPart)
        .Field("m_ItemTexture", &BigCardReward::m_ItemTexture)
        .Field("m_ItemName", &BigCardReward::m_ItemName)
        .Field("m_FactionImage", &BigCardReward::m_FactionImage)
        .Field("m_NanobotNumberText", &BigCardReward::m_NanobotNumberText)
        .Field("m_NanobotXpText", &BigCardReward::m_NanobotXpText)
        .Field("m_BottomText", &BigCardReward::m_BottomText)
        .Field("m_HeroUnlockText", &BigCardReward::m_HeroUnlockText)
        .Field("m_BottomCanvasGroup", &BigCardReward::m_BottomCanvasGroup)
        .Field("m_ArrowImage", &BigCardReward::m_ArrowImage)
        .Field("m_ProgressBar", &BigCardReward::m_ProgressBar)
        .Field("m_ProgressSlider", &BigCardReward::m_ProgressSlider)
        .Field("m_ProgressText", &BigCardReward::m_ProgressText)
        .Field("m_BottomButton", &BigCardReward::m_BottomButton)
        .Field("m_UnlockButton", &BigCardReward::m_UnlockButton)
        .Field("m_EvolveButton", &BigCardReward::m_EvolveButton)
        .Field("unlockButtonRectTransform", &BigCardReward::unlockButtonRectTransform)
        .Field("m_RewardDrop", &BigCardReward::m_RewardDrop);
}

// Services wrapped in Optional may be missing, and the methods that use them test for that; the
// GUI module and the dialog cache are required.
void BigCardReward::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                              Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<DialogCache> dialogCache,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                              Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                              Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                              Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_Localization = std::move(localization.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache);
    m_SoundsManager = std::move(soundsManager.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
    // Built from the members because the parameters of the same names have been moved from by now.
    m_Details = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
}

// The order matters. The reset clears what the last reward left, ShowLooks turns the bottom group
// off before FillContent may turn it on for a hero, and the handlers, which the reset took off, go
// on last. The reward is taken by value, so the card's own m_GameReward can be passed in for a
// redraw.
void BigCardReward::Initialize(Engine::Ref<GameReward> reward, bool showBottomHeroProgress) {
    BeforeHide();
    m_GameReward = std::move(reward);
    m_ShowBottomHeroProgress = showBottomHeroProgress;
    m_Cards = m_EndCards = m_MaxCards = 0;
    m_Hero = {};
    // With no reward the card stays reset: no hero, card figures at 0 and no button handlers.
    if (!m_GameReward) return;
    ShowLooks();
    SetUnlockLabel();
    FillContent();
    // An upgraded hero is left out because FillContent has already put its level in this text, and
    // the amount would overwrite it.
    if (m_BottomText && !As<GameRewardUpgradedHero>(m_GameReward))
        m_BottomText->SetText(Format::Format(m_GameReward->amount()));
    HookButtons();
}

// Switches looks off as well as on, because a reused card still has the parts of its last reward
// active.
void BigCardReward::ShowLooks() {
    const Engine::Ref<Card> card = CardOf(m_GameReward);
    const bool isCard = As<GameRewardCard>(m_GameReward) != nullptr;
    const bool upgradedHero = As<GameRewardUpgradedHero>(m_GameReward) != nullptr;
    const auto* random = As<GameRewardRandomCard>(m_GameReward);
    const bool nanobot = As<GameRewardNanoBot>(m_GameReward) != nullptr;
    SetActive(m_HeroCardSimplified, static_cast<bool>(card.As<HeroCard>()));
    SetActive(m_ItemCardSimplified, static_cast<bool>(card.As<ItemCard>()));
    SetActive(m_CatalystCardSimplified, static_cast<bool>(card.As<CatalystCard>()));
    SetActive(m_ItemPart, !isCard && !upgradedHero);
    // The month's token shows the running cycle's faction beside its picture.
    const auto token = As<GameRewardPrimaryEventToken>(m_GameReward)
                           ? EventTokenLook::Of(CurrencyType::PrimaryEventToken, m_EventCycleManager.get())
                           : std::nullopt;
    SetActive(m_FactionImage, token && !token->factionIcon.empty());
    if (token && m_FactionImage) m_FactionImage->SetSprite(token->factionIcon);
    SetActive(m_NanobotNumberText, nanobot);
    SetActive(m_NanobotXpText, nanobot);
    SetActive(m_RandomCardGuiLook, random && random->cardType() != GameRewardRandomCard::Type::None);
    SetActive(m_UpgradedHeroGui, upgradedHero);
    // Off for every kind at first; ShowHeroCard turns it on when the hero still has progress to
    // show.
    SetActive(m_BottomCanvasGroup, false);
}

// Marks a reward that completes a locked hero. With 15 cards held and 20 needed, an unclaimed
// reward of at least 5 turns the amount green and sets the unlock label; at least 4 reaches only
// 19 and leaves it white. Both texts are written in either case, so nothing remains from the
// previous reward.
void BigCardReward::SetUnlockLabel() {
    const Engine::Ref<Card> card = CardOf(m_GameReward);
    const auto heroCard = card.As<HeroCard>();
    const Engine::Ref<Hero> hero = heroCard ? heroCard->hero() : Engine::Ref<Hero>();
    const bool unlocks = !m_GameReward->claimed() && hero && hero->isLockedHero() &&
                         hero->currentCards() + m_GameReward->minReceiveAmount() >= hero->cardsForUnlock();
    if (m_BottomText) m_BottomText->SetColor(unlocks ? KelvoColors::greenHeroUnlock() : Engine::Color(1, 1, 1, 1));
    if (m_HeroUnlockText)
        m_HeroUnlockText->SetText(unlocks && m_Localization ? m_Localization->Localize("ID_Unlock") : std::string());
}

// Tries the kinds in turn and leaves at the first match, so only a reward that matches none of
// them reaches the end, where its type alone gives the picture and the name.
void BigCardReward::FillContent() {
    const Engine::Ref<Card> card = CardOf(m_GameReward);
    if (card.As<HeroCard>()) return ShowHeroCard();
    if (auto item = card.As<ItemCard>()) {
        if (m_ItemCardSimplified) m_ItemCardSimplified->Initialize(item.get(), m_Localization.get(), true);
        return;
    }
    if (auto catalyst = card.As<CatalystCard>()) {
        if (m_CatalystCardSimplified) m_CatalystCardSimplified->Initialize(catalyst.get(), m_Localization.get());
        return;
    }
    // A card the table does not know shows its amount alone.
    if (As<GameRewardCard>(m_GameReward)) return;
    if (const auto* nanobot = As<GameRewardNanoBot>(m_GameReward)) {
        const std::string xp = Format::Format(nanobot->nanobotXp());
        ShowItemPart(NanobotGui::GetTextureName(nanobot->id()),
                     m_Localization ? m_Localization->LocalizeFormat("ID_XXPNanobots", {xp}) : xp);
        if (m_NanobotNumberText)
            m_NanobotNumberText->SetText(Format::FormatRoman(NanobotGui::GetNumber(nanobot->id())));
        if (m_NanobotXpText && m_Localization)
            m_NanobotXpText->SetText(m_Localization->LocalizeFormat("ID_NanobotXP", {xp}));
        return;
    }
    if (const auto* random = As<GameRewardRandomCard>(m_GameReward)) {
        // The random look draws the card; a random card of no kind shows its amount alone.
        if (m_RandomCardGuiLook && random->cardType() != GameRewardRandomCard::Type::None)
            m_RandomCardGuiLook->Initialize(random);
        return;
    }
    if (const auto* upgraded = As<GameRewardUpgradedHero>(m_GameReward)) {
        const Engine::Ref<Hero> hero = upgraded->hero();
        if (m_UpgradedHeroGui) m_UpgradedHeroGui->Initialize(hero.get());
        // For this kind of reward the amount is the hero's level, so 3 fills the level phrase or,
        // without localization, stands alone.
        const std::string level = Format::Format(m_GameReward->amount());
        if (m_BottomText)
            m_BottomText->SetText("<color=#FFD248><uppercase>" +
                                  (m_Localization ? m_Localization->LocalizeFormat("ID_LevelX", {level}) : level) +
                                  "</uppercase></color>");
        return;
    }
    // Event tokens take the reward type's own name and picture while no event cycle runs to name their faction.
    const RewardType type = m_GameReward->type();
    ShowItemPart(RewardTypeGui::GetBigTextureName(type),
                 m_Localization ? m_Localization->Localize(RewardTypeGui::GetLocalizationName(type)) : std::string());
}

// Pictures are set through here so that m_LoadedTexture goes to the loader with them; BeforeHide
// looks at that member to decide whether there is a picture to clear.
void BigCardReward::ShowItemPart(const std::string& texture, const std::string& name) {
    if (m_TexturesLoader && m_ItemTexture) m_TexturesLoader->SetTexture(texture, m_LoadedTexture, *m_ItemTexture);
    if (m_ItemName) m_ItemName->SetText(name);
}

// Call it only when the reward's card is a hero card, as FillContent checks first: the result of
// the cast is followed without a test.
void BigCardReward::ShowHeroCard() {
    m_Hero = CardOf(m_GameReward).As<HeroCard>()->hero();
    if (!m_Hero) return;
    if (m_HeroCardSimplified) m_HeroCardSimplified->Initialize(m_Hero.get());
    const bool locked = m_Hero->isLockedHero();
    SetActive(m_BottomCanvasGroup, m_ShowBottomHeroProgress && (locked || !m_Hero->isMaxTier()));
    // Leaving here, or below for a hero at the top tier, keeps the three card figures at the 0
    // Initialize gave them. That 0 is what makes AnimateReward and AfterShakeStep leave the count
    // out.
    if (!m_ShowBottomHeroProgress) return;
    SetActive(m_UnlockButton, locked);
    SetActive(m_EvolveButton, !locked && !m_Hero->isMaxTier());
    if (!locked && m_Hero->isMaxTier()) return;
    m_Cards = m_Hero->currentCards();
    m_MaxCards = locked ? m_Hero->cardsForUnlock() : m_Hero->cardsForNextTier();
    // With 12 cards held, 20 needed and an unclaimed reward of 10, the text starts at 12 / 20 and
    // the drop counts up to 22. A claimed reward adds nothing, its cards being taken as part of
    // the hero's count already.
    m_EndCards = m_Cards + (m_GameReward->claimed() ? 0 : m_GameReward->amount());
    const float progress = m_Hero->cardsProgress();
    SetProgressLook(progress);
    if (m_ProgressSlider) m_ProgressSlider->SetValue(progress, false);
    if (m_ProgressText) m_ProgressText->SetText(Format::Format(m_Cards) + " / " + Format::Format(m_MaxCards));
}

// Progress of 1 or more counts as full. It is applied once with the hero's present progress and
// again after the drop's count, so a reward that fills the bar brings up the bottom button and the
// moving arrow only when the count is done.
void BigCardReward::SetProgressLook(float progress) {
    const bool full = progress >= 1;
    if (m_ArrowImage) m_ArrowImage->SetSprite(ItemsGui::GetArrowSprite(progress));
    if (m_ProgressBar) m_ProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    SetActive(m_BottomButton, full);
    if (!m_ArrowImage) return;
    auto& arrow = m_ArrowImage->rectTransform();
    if (full) {
        // A bob that already runs is left alone; a second one would move the same arrow and lose
        // the handle needed to stop the first.
        if (!m_ArrowTween.IsActive())
            m_ArrowTween = Engine::UiTweens::AnchoredY(arrow, kArrowTopY, kArrowSeconds)
                               .SetLoops(-1, Engine::LoopType::Yoyo)
                               .SetUpdate(true);
        return;
    }
    StopArrow();
}

// A stopped bob may leave the arrow partway up, so its y is set back to rest while x stays as laid
// out. It also works when no bob runs, which lets BeforeHide call it without asking.
void BigCardReward::StopArrow() {
    if (m_ArrowTween.IsActive()) m_ArrowTween.Kill();
    m_ArrowTween = {};
    if (m_ArrowImage) {
        auto& arrow = m_ArrowImage->rectTransform();
        arrow.SetAnchoredPosition({arrow.anchoredPosition().x, kArrowRestY});
    }
}

void BigCardReward::HideEverythingForAnimation() {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    // The progress stays invisible through the landing and the shake; AfterShakeStep fades it in
    // just before it counts.
    if (m_BottomCanvasGroup) m_BottomCanvasGroup->SetAlpha(0);
    SetZRotation(m_AnimationRectTransform, 0);
    if (m_AnimationRectTransform) m_AnimationRectTransform->transform().SetLocalScale({1, 1, 1});
    // BeforeHide resets only the alpha of the flashes. Their scale is set back here, or a second
    // drop would start them at the 2 and 1.6 the first one ended with and they would not grow.
    for (const auto& flash : {m_CardBackgroundAnimation, m_CardBackgroundSlowAnimation}) {
        if (flash) flash->SetAlpha(0);
        SetScale(flash, 0.8f);
    }
    if (m_CardForegroundAnimation) m_CardForegroundAnimation->SetAlpha(0);
    SetScale(m_CardForegroundAnimation, 1);
    SetActive(m_Particles, false);
}

// Tweens and timers of the drop go through here, so that one call in BeforeHide reaches them all.
Engine::Tween BigCardReward::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

// Two tweens overlap after the delay: the card fades in over frames 0 to 10 and shrinks from
// double size over frames 3 to 13. The end of the shrinking sets off the rest through DropStep.
// With 1/60 second a frame and no delay, the card lands after about 0.22 seconds.
float BigCardReward::AnimateReward(float dur, float delay) {
    // The later steps run from callbacks that take no arguments, so they read the frame length
    // from this member.
    m_FrameDur = dur;
    if (m_HeroUnlockText) m_HeroUnlockText->SetText({});
    if (m_BottomText) m_BottomText->SetColor(Engine::Color(1, 1, 1, 1));
    SetZRotation(m_AnimationRectTransform, 0);
    if (m_CanvasGroup) Keep(Engine::UiTweens::Fade(*m_CanvasGroup, 1, 10 * dur).SetDelay(delay));
    if (m_AnimationRectTransform) {
        m_AnimationRectTransform->transform().SetLocalScale({2, 2, 1});
        Keep(Engine::UiTweens::ScaleTo(m_AnimationRectTransform->transform(), {1, 1, 1}, 10 * dur)
                 .SetDelay(delay + 3 * dur)
                 .SetEase(Engine::Ease::InSine)
                 .OnComplete([this] { DropStep(); }));
    } else {
        // With no transform to shrink, a timer of the same 13 frames keeps the sound, the flashes
        // and the count on schedule.
        Keep(Engine::Tween::DelayedCall(delay + 13 * dur, [this] { DropStep(); }, this));
    }
    // The delay is not part of the result. At 1/60 second a frame it is 0.65 seconds for a card
    // without progress, and 79 frames or about 1.32 seconds with it.
    return (kLength + (m_MaxCards >= 1 ? kProgressLength : 0)) * dur;
}

// Runs at the landing and starts sound, particles, flashes and shake together; only the shake
// leads on to the card count.
void BigCardReward::DropStep() {
    const float dur = m_FrameDur;
    if (m_SoundsManager && m_RewardDrop) m_SoundsManager->PlayMenuSound(m_RewardDrop, false, 0);
    SetActive(m_Particles, true);
    Keep(Engine::Tween::DelayedCall(kParticleSeconds, [this] { SetActive(m_Particles, false); }, this));
    if (auto& flash = m_CardBackgroundAnimation) {
        Keep(Engine::UiTweens::Fade(*flash, 1, 30 * dur).SetEase(m_CardBackgroundAnimationCurve));
        Keep(Engine::UiTweens::ScaleTo(flash->transform(), {2, 2, 1}, 30 * dur));
    }
    // At 45 frames this flash outlasts the 28 of the shake and the 10 of the progress fade, so it
    // is still growing when the count begins.
    if (auto& flash = m_CardBackgroundSlowAnimation) {
        Keep(Engine::UiTweens::Fade(*flash, 1, 45 * dur).SetEase(m_CardBackgroundSlowAnimationCurve));
        Keep(Engine::UiTweens::ScaleTo(flash->transform(), {1.6f, 1.6f, 1}, 45 * dur));
    }
    // The front flash is kept with the rest, so that a reset inside its 30 frames stops it too.
    if (auto& flash = m_CardForegroundAnimation) {
        flash->SetAlpha(0.6f);
        Keep(Engine::UiTweens::Fade(*flash, 0, 30 * dur));
        Keep(Engine::UiTweens::ScaleTo(flash->transform(), {1.15f, 1.15f, 1}, 30 * dur));
    }
    // Set before the first swing, since ShakeStep reads both again at each one.
    m_CountDown = kShakeSteps;
    m_Dur = 4 * dur;
    SetZRotation(m_AnimationRectTransform, 0);
    ShakeStep();
}

// Even counts swing one way and odd ones the other, by 2 degrees per count left: 12, -10, 8, -6,
// 4, -2 and finally 0. The swing at 0 brings the card upright, so the countdown must reach 0
// before the progress follows.
void BigCardReward::ShakeStep() {
    const float degrees = (m_CountDown % 2 == 0 ? kShakeDegrees : -kShakeDegrees) * static_cast<float>(m_CountDown);
    auto next = [this] {
        if (m_CountDown >= 1) {
            --m_CountDown;
            ShakeStep();
        } else {
            AfterShakeStep();
        }
    };
    // Without a transform the swings pass at once: `next` calls ShakeStep straight back until the
    // count is 0, a handful of nested calls, and the progress still gets its turn.
    if (!m_AnimationRectTransform) return next();
    Keep(RotateTo(*m_AnimationRectTransform, degrees, m_Dur).OnComplete(next));
}

// A goal below 1 means that the card shows no progress. The same test keeps the division further
// down from dividing by zero.
void BigCardReward::AfterShakeStep() {
    if (m_MaxCards < 1 || !m_BottomCanvasGroup) return;
    const float dur = m_FrameDur;
    Keep(Engine::UiTweens::Fade(*m_BottomCanvasGroup, 1, 10 * dur).OnComplete([this, dur] {
        const float from = static_cast<float>(m_Cards), to = static_cast<float>(m_EndCards);
        // Keeps the exact value between updates, shared because the getter and the setter outlive
        // this call. The rounded m_Cards could not serve: from 12 to 22 in 30 frames is a third of
        // a card per frame.
        auto count = std::make_shared<float>(from);
        Keep(Engine::Tween::To<float>(
                 this, [count] { return *count; },
                 [this, count](float value) {
                     *count = value;
                     m_Cards = Engine::RoundToInt<int>(value);
                     if (m_ProgressText)
                         m_ProgressText->SetText(Format::Format(m_Cards) + " / " + Format::Format(m_MaxCards));
                     // The text may pass the goal, as in 22 / 20, but the slider is held at 1, and
                     // its value then decides whether SetProgressLook shows the bar as full.
                     if (m_ProgressSlider)
                         m_ProgressSlider->SetValue(
                             std::clamp(static_cast<float>(m_Cards) / static_cast<float>(m_MaxCards), 0.f, 1.f), false);
                 },
                 to, 30 * dur)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { SetProgressLook(m_ProgressSlider ? m_ProgressSlider->value() : 0.f); }));
    }));
}

void BigCardReward::SetContentAlpha(float alpha) {
    if (m_CardContentCanvasGroup) m_CardContentCanvasGroup->SetAlpha(alpha);
}

// Leaves the card visible and at rest, not hidden, so that one used again without a drop shows at
// once. Initialize calls it first, so it must also work on a card that has shown nothing yet.
void BigCardReward::BeforeHide() {
    for (const auto& group : {m_CanvasGroup, m_CardContentCanvasGroup, m_BottomCanvasGroup})
        if (group) group->SetAlpha(1);
    SetZRotation(m_AnimationRectTransform, 0);
    if (m_AnimationRectTransform) m_AnimationRectTransform->transform().SetLocalScale({1, 1, 1});
    for (const auto& flash : {m_CardBackgroundAnimation, m_CardBackgroundSlowAnimation, m_CardForegroundAnimation})
        if (flash) flash->SetAlpha(0);
    m_CountDown = 0;
    m_Dur = 0;
    if (!m_LoadedTexture.empty() && m_TexturesLoader && m_ItemTexture)
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_ItemTexture);
    // A drop can be cut short at any step; callbacks left pending would go on to shake the card
    // and count while it shows its next reward.
    m_Tweens.KillAll();
    StopArrow();
    SetActive(m_Particles, false);
    UnhookButtons();
}

// The redraw goes through Initialize, which asks the reward again whether it is claimed: the
// unlock label goes away and the amount is no longer added to the hero's cards.
void BigCardReward::UpdateRewardAfterItWasClaimed() {
    // A card that has dropped keeps its face until it is reset.
    if (m_Tweens.empty()) Initialize(m_GameReward, m_ShowBottomHeroProgress);
}

// The flag keeps a handler from being added twice, which would open the details or start the
// unlock twice for one tap.
void BigCardReward::HookButtons() {
    if (m_ButtonInitialized) return;
    if (m_Button) m_Button->onClick.Add(this, &BigCardReward::OnCardClicked);
    if (m_UnlockButton) m_UnlockButton->onClick.Add(this, &BigCardReward::OnUnlockClicked);
    if (m_EvolveButton) m_EvolveButton->onClick.Add(this, &BigCardReward::OnEvolveClicked);
    m_ButtonInitialized = true;
}

// Removal goes by the owner given to Add, so one call per button is enough whichever handler it
// has.
void BigCardReward::UnhookButtons() {
    if (!m_ButtonInitialized) return;
    for (const auto& button : {m_Button, m_UnlockButton, m_EvolveButton})
        if (button) button->onClick.RemoveAll(this);
    m_ButtonInitialized = false;
}

// Forget lets the task run on by itself, as a click handler cannot wait for it.
void BigCardReward::OnCardClicked() {
    if (m_GameReward) OpenRewardDetails(m_Details, m_GameReward, true).Forget();
}

void BigCardReward::OnUnlockClicked() { UnlockHero().Forget(); }

// The reward and the progress flag are copied before the wait, so the redraw uses what the card
// showed at the tap, whatever the members hold by then.
Engine::Task<> BigCardReward::UnlockHero() {
    if (!m_HeroUnlockManager || !m_Hero) co_return;
    const Engine::Ref<GameReward> reward = m_GameReward;
    const bool progress = m_ShowBottomHeroProgress;
    // An unlock that does not go through leaves the card as it is. After one that does, the whole
    // card is filled again because the unlock button gives way to evolve and the goal changes from
    // the cards for unlocking to those for the next tier.
    if (co_await m_HeroUnlockManager->UnlockHero(m_Hero)) Initialize(reward, progress);
}

// Only opens the hero's details; unlike the unlock, nothing here redraws the card afterwards.
void BigCardReward::OnEvolveClicked() {
    if (m_HeroEvolveManager && m_Hero) m_HeroEvolveManager->ShowHeroDetails(m_Hero);
}

// The handlers point to this card, so they come off the buttons before it goes away.
void BigCardReward::OnDestroy() {
    UnhookButtons();
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
