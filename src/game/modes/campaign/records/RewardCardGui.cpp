/*
 * Draws a reward on one reusable widget. Initialize keeps the reward, lets ShowParts choose the
 * visible parts, then takes one of two paths: DrawCard for hero, item and catalyst cards, or
 * DrawPicture with the sprite from PictureOf for the other kinds. The amount text is written last
 * on both paths. As the same widget can be initialized again, the steps also reset what an earlier
 * reward may have left, such as the caption and the amount's colour. A click opens the details of
 * the stored reward until BeforeHide disconnects the handler.
 */
#include "game/modes/campaign/records/RewardCardGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(RewardCardGui);

using Format = Tarnwick::Core::NumberFormatting;
using GuiParts::SetActive;
using GuiParts::SetText;

namespace {}  // namespace

void RewardCardGui::Describe(Engine::Type<RewardCardGui>& type) {
    type.Name("Kelvo::RewardCardGui")
        .Base<Engine::Component>()
        .Field("m_Button", &RewardCardGui::m_Button)
        .Field("m_Highlight", &RewardCardGui::m_Highlight)
        .Field("m_NewHeroPart", &RewardCardGui::m_NewHeroPart)
        .Field("m_FirstTimePart", &RewardCardGui::m_FirstTimePart)
        .Field("m_CardItemSmallCard", &RewardCardGui::m_CardItemSmallCard)
        .Field("m_CardCatalystSmallCard", &RewardCardGui::m_CardCatalystSmallCard)
        .Field("m_CardHeroSmallCard", &RewardCardGui::m_CardHeroSmallCard)
        .Field("m_HeroUnlockText", &RewardCardGui::m_HeroUnlockText)
        .Field("m_ItemPart", &RewardCardGui::m_ItemPart)
        .Field("m_ItemLook", &RewardCardGui::m_ItemLook)
        .Field("m_FactionImage", &RewardCardGui::m_FactionImage)
        .Field("m_PlayerXpText", &RewardCardGui::m_PlayerXpText)
        .Field("m_AllianceXpText", &RewardCardGui::m_AllianceXpText)
        .Field("m_NanobotNumberText", &RewardCardGui::m_NanobotNumberText)
        .Field("m_NanobotXpText", &RewardCardGui::m_NanobotXpText)
        .Field("m_ProgressPart", &RewardCardGui::m_ProgressPart)
        .Field("m_Amount", &RewardCardGui::m_Amount);
}

void RewardCardGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = localization.value;
    m_DialogCache = dialogCache.value;
    // The details bundle is built once here and reused for each click, so Construct has to run
    // before the button can open anything useful.
    m_Details = RewardDetails::Of(m_DialogCache, guiModule.value, menu.value);
}

std::string RewardCardGui::PictureOf(const GameReward& reward) {
    switch (reward.type()) {
        case RewardType::AbyssalZoneTicket:
            return CardsGui::abyssalZoneTicketSpriteName;
        case RewardType::AllianceTasksPoints:
            return CardsGui::taskStarsSpriteName;
        case RewardType::AllianceToken:
            return CardsGui::allianceTokenSpriteName;
        case RewardType::AllianceExperience:
            return CardsGui::allianceXpBackground;
        case RewardType::ArenaTicket:
            return CardsGui::arenaTicketSpriteName;
        case RewardType::ArenaToken:
            return CardsGui::arenaTokenSpriteName;
        case RewardType::DarkZoneStimulationPack:
            return CardsGui::darkZoneStimulationPackSpriteName;
        case RewardType::DarkZoneToken:
            return CardsGui::darkZoneTokenSpriteName;
        case RewardType::Energy:
            return CardsGui::energySpriteName;
        case RewardType::Hard:
            return CardsGui::hardCurrencySpriteName;
        case RewardType::Intel:
            return CardsGui::intelSpriteName;
        case RewardType::NanoBot:
            // The cast is unchecked: it relies on a reward whose type() is NanoBot being a
            // GameRewardNanoBot.
            return NanobotGui::GetSpriteName(static_cast<const GameRewardNanoBot&>(reward).id());
        case RewardType::PlayerExperience:
            return CardsGui::playerXpBackground;
        case RewardType::EventPrimaryTokens:
            return CardsGui::primaryEventTokenSpriteName;
        case RewardType::QuickWinTicket:
            return CardsGui::quickWinTicketSpriteName;
        case RewardType::RaidStimulationPack:
            return CardsGui::raidStimulationPackSpriteName;
        case RewardType::SkillPoint:
            return CardsGui::skillPointSpriteName;
        case RewardType::TitanStimulationPack:
            return CardsGui::titanStimulationPackSpriteName;
        case RewardType::VersusToken:
            return CardsGui::versusTokenSpriteName;
        case RewardType::VipPoint:
            return CardsGui::vipPointSpriteName;
        // Kinds without a case of their own land here, so a new reward type shows the
        // soft-currency picture until it gets one.
        default:
            return CardsGui::softCurrencySpriteName;
    }
}

void RewardCardGui::Initialize(const Engine::Ref<GameReward>& reward,
                               const std::vector<Engine::Ref<GameReward>>* /*receivedRewards*/) {
    // Stored even when null: the click handler then does nothing, and the parts keep their last
    // look because the method returns below.
    m_GameReward = reward;
    // Undoes a TutorialSetButton(false) left from an earlier reward.
    if (m_Button) m_Button->SetInteractable(true);
    if (!reward) return;
    const auto* card = dynamic_cast<const GameRewardCard*>(reward.get());
    // Stays null for a reward that isn't a card, and for item and catalyst cards, so the new-hero
    // mark is hidden for them.
    const auto* heroCard = card ? dynamic_cast<const HeroCard*>(card->card().get()) : nullptr;
    const Engine::Ref<Hero> hero = heroCard ? heroCard->hero() : Engine::Ref<Hero>();
    SetActive(m_NewHeroPart, hero && hero->isEventUnlockedHero());
    SetActive(m_FirstTimePart, reward->isFirstTimeReward());
    // No card search runs from the mission dialog, so neither the highlight nor the progress shows.
    SetActive(m_Highlight, false);
    SetActive(m_ProgressPart, false);
    ShowParts(*reward, card != nullptr);
    // DrawCard turns the amount green for a card that unlocks its hero. White is set before it
    // runs, so the green doesn't carry over to the next reward.
    if (m_Amount) m_Amount->SetColor(Engine::Color(1, 1, 1, 1));
    if (card) {
        DrawCard(*reward);
    } else {
        // DrawCard writes the caption itself, so only this path has to clear an earlier "unlock".
        if (m_HeroUnlockText) m_HeroUnlockText->SetText("");
        DrawPicture(PictureOf(*reward));
        if (const auto* nanobot = dynamic_cast<const GameRewardNanoBot*>(reward.get())) DrawNanobotTexts(*nanobot);
        // At the picture's own size, unless the layout gives it a box to keep its aspect in.
        if (m_ItemLook && !m_ItemLook->preserveAspect()) m_ItemLook->SetNativeSize();
    }
    if (m_Amount) m_Amount->SetText(AmountText(*reward));
    // Initialize may run many times on one widget; the flag keeps a single handler connected until
    // BeforeHide clears it.
    if (m_Button && !std::exchange(m_ButtonInitialized, true))
        m_Button->onClick.Add(this, &RewardCardGui::OnButtonClicked);
}

// A range that starts at nothing is a chance of the reward: "up to 2" reads better than "0 - 2".
std::string RewardCardGui::AmountText(const GameReward& reward) const {
    // A range of 0 to 2 passes all three tests and becomes the "up to" text with 2. A range of 1
    // to 2, one of 0 to 0, or a missing localization module falls back to the reward's own range
    // text.
    if (reward.minNumberForGui() != 0 || reward.maxNumberForGui() <= 0 || !m_Localization) return reward.rewardRange();
    return m_Localization->LocalizeFormat("ID_UpToX", {Format::Format(reward.maxNumberForGui())});
}

// Sets each of these parts on or off rather than only turning the needed ones on, since a reused
// widget still has the last reward's parts active. A card reward without a card leaves `shown`
// null; the casts below then give null too, and the item and catalyst cards are hidden.
void RewardCardGui::ShowParts(const GameReward& reward, bool isCard) {
    const auto* card = dynamic_cast<const GameRewardCard*>(&reward);
    const Card* shown = card ? card->card().get() : nullptr;
    SetActive(m_CardHeroSmallCard, card && card->isHeroCard());
    SetActive(m_CardItemSmallCard, dynamic_cast<const ItemCard*>(shown) != nullptr);
    SetActive(m_CardCatalystSmallCard, dynamic_cast<const CatalystCard*>(shown) != nullptr);
    SetActive(m_ItemPart, !isCard);
    SetActive(m_FactionImage, reward.type() == RewardType::EventPrimaryTokens);
    SetActive(m_PlayerXpText, reward.type() == RewardType::PlayerExperience);
    SetActive(m_AllianceXpText, reward.type() == RewardType::AllianceExperience);
    SetActive(m_NanobotNumberText, reward.type() == RewardType::NanoBot);
    SetActive(m_NanobotXpText, reward.type() == RewardType::NanoBot);
}

void RewardCardGui::DrawPicture(const std::string& sprite) {
    // ShowParts has hidden this part for card rewards, so DrawEmpty depends on its being turned on
    // again here.
    SetActive(m_ItemPart, true);
    if (!m_ItemLook) return;
    m_ItemLook->SetSprite(sprite);
}

void RewardCardGui::DrawNanobotTexts(const GameRewardNanoBot& nanobot) {
    // The Roman number needs no localization module, while the XP line keeps its old text without
    // one.
    if (m_NanobotNumberText) m_NanobotNumberText->SetText(Format::FormatRoman(NanobotGui::GetNumber(nanobot.id())));
    if (m_NanobotXpText && m_Localization)
        m_NanobotXpText->SetText(m_Localization->LocalizeFormat("ID_NanobotXP", {Format::Format(nanobot.nanobotXp())}));
}

// Runs after ShowParts and overrides it: a hero card without a hero may have had its small card
// turned on there, and it would stay visible beside the fallback picture.
void RewardCardGui::DrawEmpty() {
    SetActive(m_CardHeroSmallCard, false);
    SetActive(m_CardItemSmallCard, false);
    SetActive(m_CardCatalystSmallCard, false);
    SetActive(m_PlayerXpText, false);
    SetActive(m_AllianceXpText, false);
    SetActive(m_NanobotNumberText, false);
    SetActive(m_NanobotXpText, false);
    DrawPicture(CardsGui::softCurrencySpriteName);
}

void RewardCardGui::DrawCard(const GameReward& reward) {
    std::string caption;
    // The unchecked cast holds because Initialize calls this method only after its own
    // dynamic_cast to GameRewardCard has succeeded.
    const auto& card = static_cast<const GameRewardCard&>(reward).card();
    // A hero card with no hero fails this test, matches neither of the other kinds, and so ends in
    // DrawEmpty.
    if (const auto* heroCard = dynamic_cast<const HeroCard*>(card.get()); heroCard && heroCard->hero()) {
        const Engine::Ref<Hero> hero = heroCard->hero();
        if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(hero.get());
        // The least amount counts, so the caption is a promise and not a chance. With 8 cards
        // owned and 10 needed, a reward of 2 to 5 gives 10 and shows it; a reward of 1 to 5 counts
        // as 9 and doesn't.
        if (hero->isLockedHero() &&
            CompletesHero(hero->currentCards(), reward.minReceiveAmount(), hero->cardsForUnlock())) {
            caption = m_Localization ? m_Localization->Localize("ID_Unlock") : "UNLOCK";
            if (m_Amount) m_Amount->SetColor(KelvoColors::greenHeroUnlock());
        }
    } else if (const auto* itemCard = dynamic_cast<const ItemCard*>(card.get())) {
        if (m_CardItemSmallCard) m_CardItemSmallCard->Initialize(itemCard);
    } else if (const auto* catalyst = dynamic_cast<const CatalystCard*>(card.get())) {
        if (m_CardCatalystSmallCard) m_CardCatalystSmallCard->Initialize(catalyst);
    } else {
        // A card reward without a card, or with a card of another kind, is drawn as an empty reward.
        DrawEmpty();
    }
    // Written on each branch: the caption is still empty unless a hero is unlocked, which clears
    // one left by an earlier card.
    if (m_HeroUnlockText) m_HeroUnlockText->SetText(caption);
}

void RewardCardGui::OnButtonClicked() {
    // Nothing waits for the details to open; Forget drops the result and the click handler
    // returns.
    if (m_GameReward) OpenRewardDetails(m_Details, m_GameReward, true).Forget();
}

void RewardCardGui::BeforeHide() {
    // OnDestroy calls this too, and the cleared flag makes that second call do nothing. A later
    // Initialize connects the handler again.
    if (m_Button && std::exchange(m_ButtonInitialized, false))
        m_Button->onClick.Remove(this, &RewardCardGui::OnButtonClicked);
}

void RewardCardGui::TutorialSetButton(bool enableClick) {
    // Holds only until the next Initialize, which makes the button clickable again, so a tutorial
    // has to block it after the reward is set.
    if (m_Button) m_Button->SetInteractable(enableClick);
}

}  // namespace Kelvo
