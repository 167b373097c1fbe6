/*
 * Shows one reward on a tile and animates it. `Initialize` resets the tile through `BeforeHide`,
 * picks sprites, texts and badges for the reward's kind, then connects the buttons, so a tile can
 * take one reward after another. `HideEverythingForAnimation` and `AnimateReward` make the
 * entrance: a shrink from four times the size, then a wobble that dies away. Hero cards that can
 * upgrade their hero also shake in a loop, which runs apart from the entrance tweens and has its
 * own stop. Card counts go through `PendingAmount`, so a claimed reward isn't added to the cards
 * held.
 */
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(EndRewardGUI);

namespace {

// The countdown's start value. The wobble plays seven tweens, not six: one for each of 6 to 1,
// then one back to upright.
constexpr int kWobbleSteps = 6;
constexpr float kShakeStepSeconds = 1.0f / 15.0f;
// The wait before each burst. A full round is five steps of 1/15 s plus this rest, about 1.73 s.
constexpr float kShakeRestSeconds = 1.4f;
constexpr float kParticleSeconds = 0.7f;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// For a component the whole object it sits on is switched, not just the component. A
// `Ref<GameObject>` picks the plain overload above, as a non-template wins an equal match.
template <class C>
void SetActive(const Engine::Ref<C>& component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

void SetZRotation(Engine::RectTransform* rect, float degrees) {
    if (rect) rect->transform().SetLocalEulerAngles(Engine::Vector3(0, 0, degrees));
}

// A `dynamic_cast` also accepts classes derived from `R`, so in a chain of these tests a derived
// kind has to be asked for before its base.
template <class R>
bool Is(const GameReward& reward) {
    return dynamic_cast<const R*>(&reward) != nullptr;
}

}  // namespace

void EndRewardGUI::Describe(Engine::Type<EndRewardGUI>& type) {
    type.Name("Kelvo::EndRewardGUI")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &EndRewardGUI::m_CanvasGroup)
        .Field("m_AnimationRectTransform", &EndRewardGUI::m_AnimationRectTransform)
        .Field("clickOverlayRectTransform", &EndRewardGUI::clickOverlayRectTransform)
        .Field("m_Button", &EndRewardGUI::m_Button)
        .Field("m_Highlight", &EndRewardGUI::m_Highlight)
        .Field("m_CardItemSmallCard", &EndRewardGUI::m_CardItemSmallCard)
        .Field("m_CardCatalystSmallCard", &EndRewardGUI::m_CardCatalystSmallCard)
        .Field("m_CardHeroSmallCard", &EndRewardGUI::m_CardHeroSmallCard)
        .Field("m_ItemPart", &EndRewardGUI::m_ItemPart)
        .Field("m_ItemLook", &EndRewardGUI::m_ItemLook)
        .Field("m_FactionImage", &EndRewardGUI::m_FactionImage)
        .Field("m_PlayerXpText", &EndRewardGUI::m_PlayerXpText)
        .Field("m_AllianceXpText", &EndRewardGUI::m_AllianceXpText)
        .Field("m_NanobotNumberText", &EndRewardGUI::m_NanobotNumberText)
        .Field("m_NanobotXpText", &EndRewardGUI::m_NanobotXpText)
        .Field("m_NewHeroPart", &EndRewardGUI::m_NewHeroPart)
        .Field("m_RewardItemName", &EndRewardGUI::m_RewardItemName)
        .Field("m_Notification", &EndRewardGUI::m_Notification)
        .Field("m_ProgressPart", &EndRewardGUI::m_ProgressPart)
        .Field("m_ProgressBar", &EndRewardGUI::m_ProgressBar)
        .Field("m_ProgressText", &EndRewardGUI::m_ProgressText)
        .Field("m_UnlockButton", &EndRewardGUI::m_UnlockButton)
        .Field("m_Multiplier", &EndRewardGUI::m_Multiplier)
        .Field("m_MultiplierText", &EndRewardGUI::m_MultiplierText)
        .Field("m_Particles", &EndRewardGUI::m_Particles)
        .Field("m_RewardDrop", &EndRewardGUI::m_RewardDrop);
}

void EndRewardGUI::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                             Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                             Engine::Ref<DialogCache> dialogCache,
                             Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                             Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_DialogCache = std::move(dialogCache);
    m_SoundsManager = std::move(soundsManager);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    // Reads the members because the parameters were moved from above. `menu` is used just here and
    // isn't kept.
    m_Details = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
}

EndRewardGUI::Look EndRewardGUI::LookOf(const GameReward& reward) {
    if (Is<GameRewardAbyssalZoneTicket>(reward))
        return {CardsGui::abyssalZoneTicketSpriteName, "ID_AbyssalZoneTickets"};
    if (Is<GameRewardAllianceTaskPoints>(reward)) return {CardsGui::taskStarsSpriteName, "ID_AllianceStars"};
    if (Is<GameRewardAllianceToken>(reward)) return {CardsGui::allianceTokenSpriteName, "ID_AllianceTokens"};
    if (Is<GameRewardAllianceXP>(reward)) return {CardsGui::allianceXpBackground, "ID_AllianceExperience"};
    if (Is<GameRewardArenaTicket>(reward)) return {CardsGui::arenaTicketSpriteName, "ID_ArenaTickets"};
    if (Is<GameRewardArenaToken>(reward)) return {CardsGui::arenaTokenSpriteName, "ID_ArenaTokens"};
    if (Is<GameRewardDarkZoneStimulationPack>(reward))
        return {CardsGui::darkZoneStimulationPackSpriteName, "ID_DarkZoneStimpacks"};
    if (Is<GameRewardDarkZoneToken>(reward)) return {CardsGui::darkZoneTokenSpriteName, "ID_DarkZoneTokens"};
    if (Is<GameRewardEnergy>(reward)) return {CardsGui::energySpriteName, "ID_CampaignEnergy"};
    if (Is<GameRewardHard>(reward)) return {CardsGui::hardCurrencySpriteName, "ID_HardCurrency"};
    if (Is<GameRewardIntel>(reward)) return {CardsGui::intelSpriteName, "ID_IntelCurrency"};
    if (Is<GameRewardPlayerXP>(reward)) return {CardsGui::playerXpBackground, "ID_PlayerXP"};
    if (Is<GameRewardPrimaryEventToken>(reward)) return {CardsGui::primaryEventTokenSpriteName, {}};
    if (Is<GameRewardQuickWinTicket>(reward)) return {CardsGui::quickWinTicketSpriteName, "ID_QuickWinTickets"};
    if (Is<GameRewardRaidStimulationPack>(reward)) return {CardsGui::raidStimulationPackSpriteName, "ID_RaidStimpacks"};
    if (Is<GameRewardSkillPoints>(reward)) return {CardsGui::skillPointSpriteName, "ID_SkillPoints"};
    if (Is<GameRewardSoft>(reward)) return {CardsGui::softCurrencySpriteName, "ID_SoftCurrency"};
    if (Is<GameRewardTitanStimulationPack>(reward))
        return {CardsGui::titanStimulationPackSpriteName, "ID_TitanStimpacks"};
    if (Is<GameRewardVersusToken>(reward)) return {CardsGui::versusTokenSpriteName, "ID_VersusTokens"};
    if (Is<GameRewardVipPoints>(reward)) return {CardsGui::vipPointSpriteName, "ID_VipPoints"};
    // Nanobots have no entry above: their sprite and name depend on the reward's id and xp, so
    // `ShowLooks` fills them in itself.
    return {};
}

// The swing shrinks by two degrees a step and changes side each time: 6 gives 12, 5 gives -10, 4
// gives 8, down to -2 for 1.
float EndRewardGUI::WobbleAngle(int stepsLeft) {
    const float angle = 2.0f * static_cast<float>(stepsLeft);
    return stepsLeft % 2 == 1 ? -angle : angle;
}

float EndRewardGUI::ShakeAngle(int count) {
    if (count == 0) return 0;
    return count % 2 == 1 ? -4.0f : 4.0f;
}

// Adds the pending cards to those held and finds the target for the kind of search. With 5
// pending, 20 held and 50 needed for the next tier, a hero search gives {25, 50}.
EndRewardGUI::SearchProgress EndRewardGUI::ProgressOf(const SearchForItem& search, int32_t pending) {
    if (const auto* heroCard = dynamic_cast<const SearchForHeroCard*>(&search); heroCard && heroCard->hero()) {
        const Hero& hero = *heroCard->hero();
        // A locked hero counts toward its unlock and an unlocked one toward its next tier. At the
        // top tier the cards count toward the ascension conversion instead, or toward no target
        // (-1) when the hero has no ascension item.
        const int32_t target = hero.isLockedHero() ? hero.cardsForUnlock()
                               : hero.isMaxTier()  ? (hero.items().ascension ? hero.ascension().conversionRatio() : -1)
                                                   : hero.cardsForNextTier();
        return {pending + hero.currentCards(), target};
    }
    if (const auto* itemCard = dynamic_cast<const SearchForItemCard*>(&search); itemCard && itemCard->heroItem())
        return {pending + itemCard->heroItem()->currentCards(), itemCard->heroItem()->cardPrice()};
    if (const auto* catalyst = dynamic_cast<const SearchForCatalystCard*>(&search);
        catalyst && catalyst->hero() && catalyst->hero()->items().ascension) {
        const AscensionItem& ascension = catalyst->hero()->ascension();
        return {pending + ascension.currentCards(), ascension.cardPrice()};
    }
    // Also reached when a known kind of search has lost its hero or item. The -1 makes
    // `ShowSearchProgress` leave the bar and the text empty.
    return {pending, -1};
}

// True guarantees that the location manager and its search both exist, which `ShowSearchProgress`
// relies on when it dereferences them without a check.
bool EndRewardGUI::IsSearchedCard() const {
    const auto* card = dynamic_cast<const GameRewardCard*>(m_GameReward.get());
    if (!card || !card->card() || !m_ShortcutLocationManager) return false;
    const auto& search = m_ShortcutLocationManager->searchForItem();
    return search && search->id() == card->card()->id();
}

void EndRewardGUI::ShowSearchProgress(bool highlighted) {
    SetActive(m_ProgressPart, highlighted);
    if (!highlighted) return;
    const SearchProgress progress = ProgressOf(*m_ShortcutLocationManager->searchForItem(), PendingAmount());
    // The test for a positive target keeps the division from zero and from -1. The bar stops at
    // full while the text keeps the real count: 60 cards of 50 fill it to 1 and read as 60 / 50.
    if (m_ProgressBar)
        m_ProgressBar->SetFillAmount(
            progress.target > 0
                ? std::clamp(static_cast<float>(progress.cards) / static_cast<float>(progress.target), 0.0f, 1.0f)
                : 0.0f);
    if (m_ProgressText)
        m_ProgressText->SetText(progress.target < 1 ? std::string()
                                                    : Tarnwick::Core::NumberFormatting::Format(progress.cards) + " / " +
                                                          Tarnwick::Core::NumberFormatting::Format(progress.target));
}

// Callers add this to, or weigh it with, the cards the hero already has, so an amount that stayed
// after the claim would be counted twice.
int32_t EndRewardGUI::PendingAmount() const {
    if (!m_GameReward || m_IgnoreCardReward || m_GameReward->claimed()) return 0;
    return m_GameReward->amount();
}

void EndRewardGUI::Initialize(Engine::Ref<GameReward> reward, bool ignoreCardReward) {
    // Has to come first: it ends the previous reward's tweens and shake and removes its handlers,
    // which `ConnectButtons` then adds afresh. A null reward stops after this reset, with the
    // buttons left unconnected.
    BeforeHide();
    m_GameReward = std::move(reward);
    m_IgnoreCardReward = ignoreCardReward;
    // `ShowCard` sets the hero for hero cards alone, so without this an item reward would keep the
    // unlock button and badge of the hero shown before.
    m_Hero = {};
    if (!m_GameReward) return;
    ShowLooks();
    ConnectButtons();
}

// Sets each part on or off explicitly, since the tile may still show the parts of its last reward.
// Expects a non-null `m_GameReward`, which `Initialize` checks.
void EndRewardGUI::ShowLooks() {
    const GameReward& reward = *m_GameReward;
    const auto* card = dynamic_cast<const GameRewardCard*>(&reward);
    const Engine::Ref<Card> cardOf = card ? card->card() : Engine::Ref<Card>();
    SetActive(m_CardHeroSmallCard, card && card->isHeroCard());
    SetActive(m_CardCatalystSmallCard, static_cast<bool>(cardOf.As<CatalystCard>()));
    SetActive(m_CardItemSmallCard, static_cast<bool>(cardOf.As<ItemCard>()));
    SetActive(m_ItemPart, !card);
    SetActive(m_FactionImage, Is<GameRewardPrimaryEventToken>(reward));
    SetActive(m_PlayerXpText, Is<GameRewardPlayerXP>(reward));
    SetActive(m_AllianceXpText, Is<GameRewardAllianceXP>(reward));
    const auto* nanobot = dynamic_cast<const GameRewardNanoBot*>(&reward);
    SetActive(m_NanobotNumberText, nanobot != nullptr);
    SetActive(m_NanobotXpText, nanobot != nullptr);

    const bool highlighted = IsSearchedCard();
    SetActive(m_Highlight, highlighted);
    ShowSearchProgress(highlighted);
    const Engine::Color textColor = highlighted ? KelvoColors::azure() : KelvoColors::white();
    if (m_MultiplierText) m_MultiplierText->SetColor(textColor);
    if (m_RewardItemName) m_RewardItemName->SetColor(textColor);

    // Uses the same test as `StartShake`, so for a hero card the badge and the shake go together.
    SetActive(m_Notification, cardOf && m_HeroManager && m_HeroManager->CardCanUpgradeHero(cardOf, PendingAmount()));

    if (card) {
        ShowCard();
    } else {
        const Look look = LookOf(reward);
        if (!look.sprite.empty() && m_ItemLook) m_ItemLook->SetSprite(look.sprite);
        if (!look.nameId.empty() && m_RewardItemName && m_Localization)
            m_RewardItemName->SetText(m_Localization->Localize(look.nameId));
        if (nanobot && m_Localization) {
            const std::string xp = Tarnwick::Core::NumberFormatting::Format(nanobot->nanobotXp());
            if (m_ItemLook) m_ItemLook->SetSprite(NanobotGui::GetSpriteName(nanobot->id()));
            if (m_RewardItemName) m_RewardItemName->SetText(m_Localization->LocalizeFormat("ID_XXPNanobots", {xp}));
            if (m_NanobotNumberText)
                m_NanobotNumberText->SetText(
                    Tarnwick::Core::NumberFormatting::FormatRoman(NanobotGui::GetNumber(nanobot->id())));
            if (m_NanobotXpText) m_NanobotXpText->SetText(m_Localization->LocalizeFormat("ID_NanobotXP", {xp}));
        }
        // Waits until the last sprite is chosen, because a nanobot replaces the one from `LookOf`
        // and the size is taken from the sprite in place.
        if (m_ItemLook) m_ItemLook->SetNativeSize();
    }

    // From here on `m_Hero` is read, so these lines must stay below `ShowCard`, which sets it.
    SetActive(m_NewHeroPart, m_Hero && m_Hero->isEventUnlockedHero());
    SetActive(m_Multiplier, reward.amount() > 0);
    if (m_MultiplierText) m_MultiplierText->SetText(Tarnwick::Core::NumberFormatting::Format(reward.amount()));
    // The pending cards are included, so the button can show before the claim when this very
    // reward completes the hero's unlock.
    SetActive(m_UnlockButton,
              m_Hero && m_HeroManager && m_HeroManager->CanHeroBeUnlockedAfter(m_Hero, PendingAmount()));
}

// The `static_cast` is unchecked: call this only when the reward is known to be a
// `GameRewardCard`, as `ShowLooks` has tested with its `dynamic_cast`.
void EndRewardGUI::ShowCard() {
    const auto& card = static_cast<const GameRewardCard&>(*m_GameReward);
    const Engine::Ref<Card>& cardOf = card.card();
    if (const auto item = cardOf.As<ItemCard>()) {
        const auto& definition = item->cardDefinition();
        if (definition && m_CardItemSmallCard) m_CardItemSmallCard->SetSprite(definition->cardLookSpriteName);
        if (definition && m_RewardItemName && m_Localization)
            m_RewardItemName->SetText(m_Localization->Localize(definition->cardNameId));
    } else if (const auto catalyst = cardOf.As<CatalystCard>()) {
        const auto& definition = catalyst->cardDefinition();
        if (definition && m_CardCatalystSmallCard) m_CardCatalystSmallCard->SetSprite(definition->menuSpriteName);
        if (definition && m_RewardItemName && m_Localization)
            m_RewardItemName->SetText(m_Localization->Localize(definition->cardNameId));
    } else if (const auto heroCard = cardOf.As<HeroCard>()) {
        m_Hero = heroCard->hero();
        if (m_Hero && m_CardHeroSmallCard) m_CardHeroSmallCard->SetSprite(m_Hero->cardSpriteName());
        if (m_Hero && m_RewardItemName) m_RewardItemName->SetText(m_Hero->name());
        // Called for each hero card; `StartShake` itself decides whether the card has a reason to
        // shake.
        StartShake();
    }
}

void EndRewardGUI::HideEverythingForAnimation() {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (m_AnimationRectTransform) {
        SetZRotation(m_AnimationRectTransform.get(), 0);
        m_AnimationRectTransform->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    SetActive(m_Particles, false);
    SetButtonsInteractable(false);
}

// Times are multiples of `dur`, counted from `delay`. The fade runs from 0 to 10, the shrink from
// 3 to 13, and at 13 the tile lands: sound, particles, the name's fade until 33 and the wobble
// until 41. With `dur` at 0.05 s the landing comes 0.65 s after `delay` and the wobble ends at
// 2.05 s.
void EndRewardGUI::AnimateReward(float dur, float delay, int soundLayer) {
    KillTweens();
    // The length of one wobble step, kept in a member because `Wobble` starts its later steps
    // after this call has returned.
    m_Dur = 4 * dur;
    if (m_AnimationRectTransform) {
        SetZRotation(m_AnimationRectTransform.get(), 0);
        m_AnimationRectTransform->transform().SetLocalScale(Engine::Vector3(4, 4, 1));
    }
    if (m_RewardItemName) m_RewardItemName->SetAlpha(0);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (m_CanvasGroup)
        m_CanvasTween = Engine::UiTweens::Fade(*m_CanvasGroup, 1, 10 * dur).SetDelay(delay).SetUpdate(true);
    // Captures by value, since it runs from a tween's completion when the parameters are gone.
    auto landed = [this, soundLayer, dur] {
        if (m_SoundsManager && m_RewardDrop) m_SoundsManager->PlayMenuSound(m_RewardDrop, false, soundLayer);
        SetActive(m_Particles, true);
        m_HideParticleTween =
            Engine::Tween::DelayedCall(kParticleSeconds, [this] { SetActive(m_Particles, false); }, this);
        if (m_RewardItemName) m_NameTween = Engine::UiTweens::Fade(*m_RewardItemName, 1, 20 * dur).SetUpdate(true);
        m_CountDown = kWobbleSteps;
        Wobble();
        SetButtonsInteractable(true);
    };
    // Without a rect there is no shrink whose end could call `landed`, so it runs at once;
    // otherwise the name would stay invisible and the buttons locked.
    if (!m_AnimationRectTransform) return landed();
    m_AnimTween = Engine::UiTweens::ScaleTo(m_AnimationRectTransform->transform(), Engine::Vector3(1, 1, 1), 10 * dur)
                      .SetDelay(3 * dur + delay)
                      .SetEase(Engine::Ease::InSine)
                      .SetUpdate(true)
                      .OnComplete(landed);
}

// Plays one step and starts the next from its completion. Each step replaces `m_AnimTween`, the
// handle the shrink used before, so `KillTweens` reaches whichever is running.
void EndRewardGUI::Wobble() {
    if (!m_AnimationRectTransform) return;
    const float angle = m_CountDown > 0 ? WobbleAngle(m_CountDown) : 0;
    // Taken before the decrement and captured by value, because by the time the tween completes
    // `m_CountDown` already belongs to the next step. The last step turns to 0, which leaves the
    // tile upright.
    const bool last = m_CountDown <= 0;
    --m_CountDown;
    Engine::Transform* transform = &m_AnimationRectTransform->transform();
    m_AnimTween = Engine::Tween::To<Engine::Quaternion>(
                      transform, [transform] { return transform->localRotation(); },
                      [transform](const Engine::Quaternion& rotation) { transform->SetLocalRotation(rotation); },
                      Engine::Quaternions::Euler(Engine::Vector3(0, 0, angle)), m_Dur)
                      .SetUpdate(true)
                      .OnComplete([this, last] {
                          if (!last) Wobble();
                      });
}

void EndRewardGUI::StartShake() {
    // Ends a running loop first; otherwise two chains would turn the same card and only the newer
    // one could be stopped.
    StopShake();
    if (!m_GameReward || !m_HeroManager) return;
    const auto* card = dynamic_cast<const GameRewardCard*>(m_GameReward.get());
    if (!card || !m_HeroManager->CardCanUpgradeHero(card->card(), PendingAmount())) return;
    m_ShakeCount = 0;
    ShakeStep();
}

// Endless loop of tweens, each starting the next until `StopShake` kills the current one. The
// count goes 1, 2, 3, 4, 0, which gives -4, 4, -4, 4 and 0 degrees.
void EndRewardGUI::ShakeStep() {
    if (!m_AnimationRectTransform) return;
    m_ShakeCount = (m_ShakeCount + 1) % 5;
    // Each tilt swings out from upright, not from the opposite tilt, so step 2 goes from 0 to 4
    // and not from -4 to 4.
    SetZRotation(m_AnimationRectTransform.get(), 0);
    Engine::Transform* transform = &m_AnimationRectTransform->transform();
    m_ShakeAnimation =
        Engine::Tween::To<Engine::Quaternion>(
            transform, [transform] { return transform->localRotation(); },
            [transform](const Engine::Quaternion& rotation) { transform->SetLocalRotation(rotation); },
            Engine::Quaternions::Euler(Engine::Vector3(0, 0, ShakeAngle(m_ShakeCount))), kShakeStepSeconds)
            .SetUpdate(true)
            .OnComplete([this] { ShakeStep(); });
    // The card rests between bursts of four tilts.
    if (m_ShakeCount == 1) m_ShakeAnimation.SetDelay(kShakeRestSeconds);
}

// The loop can be cut in mid-tilt, so the card is set upright. `BeforeHide` needs this too: it
// resets the scale itself but leaves the rotation, wobble included, to this call.
void EndRewardGUI::StopShake() {
    m_ShakeAnimation.Kill();
    m_ShakeAnimation = {};
    SetZRotation(m_AnimationRectTransform.get(), 0);
}

// Leaves the shake out on purpose of order: `ShowCard` starts it before `AnimateReward` calls
// this, and it has to outlast that call.
void EndRewardGUI::KillTweens() {
    m_CanvasTween.Kill();
    m_AnimTween.Kill();
    m_HideParticleTween.Kill();
    m_NameTween.Kill();
}

// Brings the tile to its resting look from any point of the entrance, undoing the zero alphas, the
// scale of 4 and the locked buttons. The reward and hero stay set until the next `Initialize`.
void EndRewardGUI::BeforeHide() {
    KillTweens();
    StopShake();
    m_CountDown = 0;
    m_Dur = 0;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    if (m_AnimationRectTransform) m_AnimationRectTransform->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    if (m_RewardItemName) m_RewardItemName->SetAlpha(1);
    SetButtonsInteractable(true);
    DisconnectButtons();
    SetActive(m_Particles, false);
}

void EndRewardGUI::SetButtonsInteractable(bool on) {
    if (m_Button) m_Button->SetInteractable(on);
    if (m_UnlockButton) m_UnlockButton->SetInteractable(on);
}

void EndRewardGUI::ConnectButtons() {
    // The flag pairs each connect with one disconnect, so a tile used again and again holds a
    // single handler per button.
    if (m_ButtonInitialized) return;
    if (m_Button) m_Button->onClick.Add(this, &EndRewardGUI::OnButtonClicked);
    if (m_UnlockButton) m_UnlockButton->onClick.Add(this, &EndRewardGUI::OnUnlockClicked);
    m_ButtonInitialized = true;
}

void EndRewardGUI::DisconnectButtons() {
    if (!m_ButtonInitialized) return;
    if (m_Button) m_Button->onClick.Remove(this, &EndRewardGUI::OnButtonClicked);
    if (m_UnlockButton) m_UnlockButton->onClick.Remove(this, &EndRewardGUI::OnUnlockClicked);
    m_ButtonInitialized = false;
}

void EndRewardGUI::OnButtonClicked() {
    if (m_GameReward) OpenRewardDetails(m_Details, m_GameReward, false).Forget();
}

void EndRewardGUI::OnUnlockClicked() { UnlockHero().Forget(); }

Engine::Task<> EndRewardGUI::UnlockHero() {
    // The tile turns clickable only once its owner has claimed the rewards, so the cards are the hero's by now.
    if (!m_Hero || !m_HeroUnlockManager) co_return;
    // Holds the reward across the wait, so that the tile is built again for the reward that was
    // tapped.
    const Engine::Ref<GameReward> reward = m_GameReward;
    // Success runs the whole setup again, which asks anew whether the unlock button and the badges
    // apply. A failed or cancelled unlock leaves the tile as it is.
    if (co_await m_HeroUnlockManager->UnlockHero(m_Hero)) Initialize(reward, false);
}

// Goes through the button's event, so other listeners hear it as well. While the handlers are
// disconnected it doesn't reach `UnlockHero`.
void EndRewardGUI::TutorialUnlockHeroClick() {
    if (m_UnlockButton) m_UnlockButton->onClick.Raise();
}

void EndRewardGUI::OnDisable() {
    Component::OnDisable();
    // The shake renews itself from its own completion and wouldn't end by itself. Once stopped, it
    // starts again when a hero card is next set up.
    StopShake();
}

void EndRewardGUI::OnDestroy() {
    Component::OnDestroy();
    DisconnectButtons();
}

}  // namespace Kelvo
