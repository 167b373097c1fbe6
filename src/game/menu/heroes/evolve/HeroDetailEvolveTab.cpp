/*
 * Shows a hero's progress toward the next tier and carries out the one action its state allows.
 * Initialize reads the hero to show, derives m_State from the hero and the wallet, picks up a
 * running sale, and then redraws layout, actions, card progress, stars and stats from those three.
 * The button handlers work on the same m_Hero and m_Sale, so what they do matches what was last
 * drawn. Evolving and converting both request a refresh of the tab. A small second dialog explains
 * evolving with example hero cards.
 */
#include "game/menu/heroes/evolve/HeroDetailEvolveTab.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/detail/HeroDetailStatGUIRecord.h"
#include "game/menu/heroes/evolve/HeroEvolveDialog.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailEvolveTab);
KELVO_REGISTER(HeroEvolutionExplainedDialog);

using Tarnwick::Core::NumberFormatting;
using State = HeroGui::HeroState;

namespace {

// Keeps the current width and changes only the height, so a panel's horizontal layout is left as
// it was.
void SetHeight(Engine::RectTransform* rect, float height) {
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void SetActive(const Engine::Ref<Engine::GameObject>& part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

void HeroDetailEvolveTab::Describe(Engine::Type<HeroDetailEvolveTab>& type) {
    using T = HeroDetailEvolveTab;
    type.Name("Kelvo::HeroDetailEvolveTab")
        .Base<HeroDetailTab>()
        .Field("m_LeftRectTransform", &T::m_LeftRectTransform)
        .Field("m_CardRectTransform", &T::m_CardRectTransform)
        .Field("m_StatsRectTransform", &T::m_StatsRectTransform)
        .Field("m_EvolveTitle", &T::m_EvolveTitle)
        .Field("m_MaxStarsPart", &T::m_MaxStarsPart)
        .Field("m_HeroCardSimplified", &T::m_HeroCardSimplified)
        .Field("m_Stars", &T::m_Stars)
        .Field("m_Stats", &T::m_Stats)
        .Field("m_MaxHintText", &T::m_MaxHintText)
        .Field("m_ConvertButtonPart", &T::m_ConvertButtonPart)
        .Field("m_ConvertButton", &T::m_ConvertButton)
        .Field("m_CatalystIcon", &T::m_CatalystIcon)
        .Field("m_CatalystTier", &T::m_CatalystTier)
        .Field("m_ConvertAmount", &T::m_ConvertAmount)
        .Field("m_FindButtonPart", &T::m_FindButtonPart)
        .Field("m_FindButton", &T::m_FindButton)
        .Field("m_EvolveButtonPart", &T::m_EvolveButtonPart)
        .Field("m_EvolveButton", &T::m_EvolveButton)
        .Field("m_EvolveCurrencyIcon", &T::m_EvolveCurrencyIcon)
        .Field("m_EvolvePrice", &T::m_EvolvePrice)
        .Field("m_SaleGui", &T::m_SaleGui)
        .Field("m_InfoButton", &T::m_InfoButton);
}

void HeroDetailEvolveTab::Construct(Engine::Ref<AscensionManager> ascensionManager,
                                    Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<Sales::SalesManager>> sales) {
    m_AscensionManager = std::move(ascensionManager);
    m_Sales = std::move(sales.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    // Without a menu the four dialog references stay null. Each handler tests its reference: info
    // and find then do nothing, evolving goes ahead without the celebration, and converting falls
    // back to the reward manager.
    if (!menu.value) return;
    m_HeroEvolveDialog = menu.value->Reference<HeroEvolveDialog>();
    m_ExplainedDialog = menu.value->Reference<HeroEvolutionExplainedDialog>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
    m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
}

// The price label and OnEvolve both go through this function, which keeps the shown and the
// charged amount equal as long as both pass the same cost and modifier.
int HeroDetailEvolveTab::EvolvePrice(int cost, float modifier) { return DarkZoneRules::SalePrice(cost, modifier); }

// Handlers are added here and not in Initialize, which runs again when the tab is redrawn; adding
// them there would make one click fire several times.
void HeroDetailEvolveTab::FirstInitialize() {
    HeroDetailTab::FirstInitialize();
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &HeroDetailEvolveTab::OnInfo);
    if (m_FindButton) m_FindButton->onClick.Add(this, &HeroDetailEvolveTab::OnFind);
    if (m_EvolveButton) m_EvolveButton->onClick.Add(this, &HeroDetailEvolveTab::OnEvolve);
    if (m_ConvertButton) m_ConvertButton->onClick.Add(this, &HeroDetailEvolveTab::OnConvert);
}

// Takes back the handlers added in FirstInitialize before the base is torn down, so that no button
// keeps a callback into a destroyed tab. A new button handler needs an entry in this list too.
void HeroDetailEvolveTab::OnDestroy() {
    for (const auto& button : {m_InfoButton, m_FindButton, m_EvolveButton, m_ConvertButton})
        if (button) button->onClick.RemoveAll(this);
    HeroDetailTab::OnDestroy();
}

void HeroDetailEvolveTab::Initialize() {
    HeroDetailTab::Initialize();
    m_Hero = m_HeroManager->heroToShow();
    // With no hero to show, the widgets keep their last content. The find, evolve and convert
    // handlers test m_Hero themselves for this case.
    if (!m_Hero) return;
    // State and sale must be settled before the Set methods below, because SetActions, SetStars
    // and SetStats read m_State, and SetActions also reads m_Sale.
    m_State = HeroGui::GetHeroState(*m_Hero, m_Wallet->data().get());
    // A running power-up sale lowers the price by its factor.
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::HeroPowerUpDiscount) : nullptr;
    const float modifier = m_Sale ? m_Sale->modifier() : 1.0f;
    const bool max = m_State == State::Max;
    SetLayout(max);
    SetActions(modifier);
    if (m_HeroCardSimplified) m_HeroCardSimplified->Initialize(m_Hero.get());
    // At the top tier there is no next tier to collect for, so the cards are measured against the
    // number needed for one conversion instead.
    if (max)
        SetCardProgress(m_Hero->currentCards(), m_AscensionManager->conversionRatio(), false);
    else
        SetCardProgress(m_Hero->currentCards(), m_Hero->cardsForNextTier(), true);
    SetStars();
    SetStats();
}

// Switches between two fixed arrangements. At the top tier the evolve title gives way to the
// max-stars part, the left panel shrinks by 64 units (534 to 470), the card's Y goes up by 62
// (-267 to -205) and the stats' Y goes down by 53 (-113 to -166). Both values are set on each
// call, so moving from a maxed hero to another one restores the first arrangement.
void HeroDetailEvolveTab::SetLayout(bool max) {
    SetHeight(m_LeftRectTransform.get(), max ? 470.f : 534.f);
    SetActive(m_EvolveTitle, !max);
    if (m_CardRectTransform) Engine::UiPose::SetY(*m_CardRectTransform, max ? -205.f : -267.f);
    SetActive(m_MaxStarsPart, max);
    if (m_StatsRectTransform) Engine::UiPose::SetY(*m_StatsRectTransform, max ? -166.f : -113.f);
}

void HeroDetailEvolveTab::SetActions(float modifier) {
    // A hero that lacks only soft currency still gets the evolve button, since OnEvolve checks the
    // balance on the click through HasSoftOrShowWhere.
    const bool buy = m_State == State::NotEnoughSoft || m_State == State::Evolve;
    // The hint and the convert button belong to the top tier alone. They are cleared first because
    // the tab may have shown a maxed hero before; SetConversion, called last, turns them on again
    // where they apply.
    if (m_MaxHintText) m_MaxHintText->SetText("");
    SetActive(m_ConvertButtonPart, false);
    SetActive(m_FindButtonPart, m_State == State::NotEnoughCards);
    SetActive(m_EvolveButtonPart, buy);
    SaleGui::ShowWithEndTime(m_SaleGui.get(), m_Sale.get(), buy);
    if (buy) {
        // OnEvolve disables the button on a click, so each redraw that offers an evolve has to
        // enable it again.
        if (m_EvolveButton) m_EvolveButton->SetInteractable(true);
        // The price shown is the price charged: a discount is rounded up.
        if (m_EvolveCurrencyIcon && m_EvolvePrice)
            Tarnwick::Core::GuiTools::CenterIconAndAmount(
                *m_EvolveCurrencyIcon, *m_EvolvePrice,
                NumberFormatting::Format(EvolvePrice(m_Hero->nextTierSoftCost(), modifier)), 15, 0);
    }
    if (m_State == State::Max) SetConversion();
}

// Decides between converting and finding cards for a hero at the top tier. With a catalyst
// definition and a count of 3, the convert part appears with the amount "x3". With a count of 0
// the find part appears instead, but the hint naming the hero and the catalyst is still set.
// Without a definition the find part appears and the hint stays empty.
void HeroDetailEvolveTab::SetConversion() {
    const IItemHero& hero = m_Hero->ascension().owner();
    const int converted = m_AscensionManager->GetNumberOfConvertedCards(hero);
    const auto catalyst = m_AscensionManager->GetConvertedCard(hero);
    const auto definition = catalyst ? catalyst->cardDefinition() : nullptr;
    // Without the element's first catalyst in the card table there is nothing to convert into.
    const bool canConvert = definition && converted >= 1;
    SetActive(m_ConvertButtonPart, canConvert);
    SetActive(m_FindButtonPart, !canConvert);
    // The lines below read the definition, so this test must come before the hint text, and not
    // only before the button's content.
    if (!definition) return;
    if (m_MaxHintText && localization)
        m_MaxHintText->SetText(localization->LocalizeFormat(
            "ID_ConvertXCardsToY", {m_Hero->name(), localization->Localize(definition->cardNameId)}));
    if (!canConvert) return;
    if (m_CatalystIcon) {
        m_CatalystIcon->SetSprite(definition->cardLookSpriteName);
        m_CatalystIcon->SetNativeSize();
    }
    if (m_CatalystTier) m_CatalystTier->SetText(NumberFormatting::FormatRoman(1));
    if (m_ConvertAmount) m_ConvertAmount->SetText("x" + NumberFormatting::Format(converted));
}

// Star i stands for tier i + 1. With tier 3 and a maximum of 6, stars 0 to 2 are drawn as gained,
// star 3 is green if the hero can evolve now and gray if not, stars 4 and 5 are gray, and further
// star images are hidden. A list shorter than the maximum tier simply shows fewer stars.
void HeroDetailEvolveTab::SetStars() {
    const int tier = m_Hero->tier();
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const int index = static_cast<int>(i);
        m_Stars[i]->gameObject().SetActive(index < m_Hero->maxTier());
        m_Stars[i]->SetSprite(index < tier                                ? HeroEvolveStarGUIRecord::kStar
                              : index == tier && m_State == State::Evolve ? HeroEvolveStarGUIRecord::kStarGreen
                                                                          : HeroEvolveStarGUIRecord::kStarGray);
    }
}

void HeroDetailEvolveTab::SetStats() {
    const bool max = m_State == State::Max;
    HeroPower& power = HeroItemsFactory::PowerOf(*m_Hero);
    // The order of these rows decides which stat record shows which value: record 0 power, 1
    // damage, 2 health.
    const struct {
        const char* name;
        int current, next;
    } rows[] = {{"ID_Power", m_Hero->totalPower(), power.nextTierTotalPower()},
                {"ID_Damage", power.totalDps(), power.nextTierTotalDps()},
                {"ID_Health", power.totalHealth(), power.nextTierTotalHealth()}};
    // Stops at the shorter of the two lists, so missing records are tolerated and surplus records
    // are left untouched. The max flag is passed along so that each record knows there is no next
    // tier.
    for (size_t i = 0; i < m_Stats.size() && i < std::size(rows); ++i)
        if (m_Stats[i]) m_Stats[i]->Initialize(Localize(rows[i].name), rows[i].current, rows[i].next, max);
}

void HeroDetailEvolveTab::OnInfo() {
    if (const auto dialog = m_ExplainedDialog ? m_ExplainedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void HeroDetailEvolveTab::OnFind() {
    if (!m_Hero) return;
    Engine::Log::Info("Find {} clicked", m_Hero->heroId());
    if (const auto dialog = m_FindHeroCardDialog ? m_FindHeroCardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void HeroDetailEvolveTab::OnEvolve() {
    if (!m_Hero) return;
    Engine::Log::Info("Evolve clicked");
    // Uses the sale found by the last Initialize and does not look it up again, so the click
    // charges the price that was drawn. The same sale's id goes to Evolve together with the price.
    const int price = EvolvePrice(m_Hero->nextTierSoftCost(), m_Sale ? m_Sale->modifier() : 1.0f);
    if (!HasSoftOrShowWhere(price)) return;
    // Checked after the currency and without any message: when the cards no longer suffice, the
    // click has no effect.
    if (!m_CardInventory->data()->HasEnoughCards(m_Hero->heroId(), m_Hero->cardsForNextTier())) return;
    // Blocks a second click while this evolve is under way; SetActions enables the button again on
    // a redraw that still offers an evolve.
    if (m_EvolveButton) m_EvolveButton->SetInteractable(false);
    // The celebration reads the hero before the evolve changes it.
    if (const auto dialog = m_HeroEvolveDialog ? m_HeroEvolveDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    RequestRefresh();
    m_Hero->Evolve(price, m_Sale ? std::optional(m_Sale->saleId()) : std::nullopt);
}

// The exchange is worked out, and its reward presented, before ConvertHeroCards runs, because the
// amount depends on cards that the conversion uses up. No catalyst for this hero, or an exchange
// below one, ends the method before anything is shown or changed.
void HeroDetailEvolveTab::OnConvert() {
    if (!m_Hero) return;
    const IItemHero& hero = m_Hero->ascension().owner();
    if (!m_AscensionManager->GetConvertedCard(hero)) return;
    Engine::Ref<GameReward> reward;
    if (m_AscensionManager->GetExchange(hero, reward) < 1) return;
    // The reward dialog presents the catalysts and claims them on the device; without it they are claimed at once.
    if (const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr) {
        dialog->ShowOnTop({reward}, Localize("ID_Converted"));
    } else if (m_RewardManagerGui) {
        // The first claim comes before SetRewards so that rewards already held by the manager are
        // dealt with before the new list is set; the second claims the catalysts just handed over.
        m_RewardManagerGui->ClaimRewardsLocally();
        m_RewardManagerGui->SetRewards({reward}, Localize("ID_Converted"));
        m_RewardManagerGui->ClaimRewardsLocally();
    }
    RequestRefresh();
    // Runs on both paths above, and also when there is neither a reward dialog nor a reward
    // manager.
    m_AscensionManager->ConvertHeroCards(hero);
}

void HeroEvolutionExplainedDialog::Describe(Engine::Type<HeroEvolutionExplainedDialog>& type) {
    type.Name("Kelvo::HeroEvolutionExplainedDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroIds", &HeroEvolutionExplainedDialog::m_HeroIds)
        .Field("m_HeroCards", &HeroEvolutionExplainedDialog::m_HeroCards)
        .Field("m_CloseButton", &HeroEvolutionExplainedDialog::m_CloseButton);
}

void HeroEvolutionExplainedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroEvolutionExplainedDialog::OnClose);
    // Cards and hero ids are paired by index. With 5 cards and 3 ids, cards 0 to 2 show their
    // heroes and cards 3 and 4 are hidden; ids beyond the last card are ignored.
    for (size_t i = 0; i < m_HeroCards.size(); ++i) {
        if (!m_HeroCards[i]) continue;
        const bool shown = i < m_HeroIds.size();
        m_HeroCards[i]->gameObject().SetActive(shown);
        if (shown) m_HeroCards[i]->Initialize(m_HeroManager->GetHero(m_HeroIds[i]).get());
    }
}

void HeroEvolutionExplainedDialog::OnClose() {
    m_GuiModule->HideDialog(Engine::Ref<HeroEvolutionExplainedDialog>(this));
}

// Removes the close handler before the base teardown, in step with FirstInitialize.
void HeroEvolutionExplainedDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
