/*
 * Fills a dialog about one card reward, taken from the dialog cache, together with a fixed set of
 * rows for the heroes that need the card. Initialize works out whether the card is an item or a
 * catalyst card, fills the texts and the matching card view, and passes the heroes found by the
 * hero manager to ShowUsers. The dialog and its rows share OwnedAmount, so the owned total and the
 * progress of each row treat the reward's own cards alike.
 */
#include "game/menu/rewards/UseCardDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/presets/HeroGui.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(UseCardHeroUserGUI);
KELVO_REGISTER(UseCardDialog);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
}

// A claimed reward is taken to be in the owned count already, so adding it again would count it
// twice. With 5 owned and an unclaimed reward of 3 the result is 8; once claimed, or with
// ignoreCardAmount, the count passed in is returned as it is.
int UseCardDialog::OwnedAmount(int owned, const GameRewardCard& reward, bool ignoreCardAmount) {
    return owned + (reward.claimed() || ignoreCardAmount ? 0 : reward.amount());
}

void UseCardHeroUserGUI::Describe(Engine::Type<UseCardHeroUserGUI>& type) {
    type.Name("Kelvo::UseCardHeroUserGUI")
        .Base<HeroUserButtonGUI>()
        .Field("m_CardProgressText", &UseCardHeroUserGUI::m_CardProgressText)
        .Field("m_CardProgressSlider", &UseCardHeroUserGUI::m_CardProgressSlider)
        .Field("m_CardProgressBar", &UseCardHeroUserGUI::m_CardProgressBar)
        .Field("m_RedNotificationDot", &UseCardHeroUserGUI::m_RedNotificationDot);
}

void UseCardHeroUserGUI::Initialize(Engine::Ref<Hero> hero, const GameRewardCard* gameRewardCard,
                                    bool ignoreCardAmount) {
    // Without a hero, a reward or a card there is no progress to work out, so the row stops after
    // ShowHero.
    if (!ShowHero(std::move(hero)) || !gameRewardCard || !gameRewardCard->card()) return;
    // The parameter hides the method of the same name and was moved from above, so the hero is
    // read back through this->hero().
    const IItem* item = this->hero()->ItemRequiringCard(gameRewardCard->card()->id());
    if (!item) {
        Engine::Log::Error("UseCardHeroUserGUI item (ascension) requiring this card was not found in hero.");
        return;
    }
    const int owned = UseCardDialog::OwnedAmount(item->currentCards(), *gameRewardCard, ignoreCardAmount);
    const int price = item->cardPrice();
    if (m_CardProgressText) m_CardProgressText->SetText(Format::Format(owned) + " / " + Format::Format(price));
    // 7 cards of 20 give 0.35, and 25 of 20 are clamped to 1. A price of 0 or less counts as
    // complete, which also avoids dividing by zero.
    const float progress =
        price > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(price), 0.f, 1.f) : 1.f;
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
    if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    // The clamp makes 1 the top value, so the dot lights exactly when the owned cards cover the
    // price.
    if (m_RedNotificationDot) m_RedNotificationDot->SetActive(progress >= 1);
}

void UseCardDialog::Describe(Engine::Type<UseCardDialog>& type) {
    type.Name("Kelvo::UseCardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_MainTitleText", &UseCardDialog::m_MainTitleText)
        .Field("m_ItemCardSimplified", &UseCardDialog::m_ItemCardSimplified)
        .Field("m_CatalystCardSimplified", &UseCardDialog::m_CatalystCardSimplified)
        .Field("m_OwnedAmountText", &UseCardDialog::m_OwnedAmountText)
        .Field("m_Description", &UseCardDialog::m_Description)
        .Field("m_EmptyUsersText", &UseCardDialog::m_EmptyUsersText)
        .Field("m_CloseDialog", &UseCardDialog::m_CloseDialog)
        .Field("m_HeroUsers", &UseCardDialog::m_HeroUsers);
}

// Both services are required: Initialize uses them without a check.
void UseCardDialog::Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<DialogCache> dialogCache) {
    m_HeroManager = std::move(heroManager);
    m_DialogCache = std::move(dialogCache);
}

void UseCardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseDialog) m_CloseDialog->onClick.Add(this, &UseCardDialog::OnClose);
}

void UseCardDialog::Initialize() {
    GUIDialog::Initialize();
    // The cast gives null both when nothing was selected and when the reward is of another kind,
    // so one test covers the two cases.
    m_GameRewardCard = m_DialogCache->selectedGameReward().As<GameRewardCard>();
    if (!m_GameRewardCard) {
        Engine::Log::Error("Reward passed to UseCardDialog is not card reward");
        return;
    }
    m_IgnoreCardAmount = m_DialogCache->selectedGameRewardIgnoreCardAmount();
    const Engine::Ref<Card>& card = m_GameRewardCard->card();
    const auto item = card.As<ItemCard>();
    const auto catalyst = card.As<CatalystCard>();
    // Past this check at least one of the two casts succeeded. The code below therefore tests item
    // alone and takes catalyst as set when item is null.
    if (!item && !catalyst) {
        Engine::Log::Error("Reward passed to UseCardDialog is not recognized type card");
        return;
    }
    if (m_MainTitleText)
        m_MainTitleText->SetText(item ? item->GetWholeName(*localization) : catalyst->GetWholeName(*localization));
    // Both card views are handled on each showing: the one that does not match is switched off and
    // given a null card, so the view of an earlier reward does not stay visible.
    if (m_ItemCardSimplified) {
        m_ItemCardSimplified->gameObject().SetActive(static_cast<bool>(item));
        m_ItemCardSimplified->Initialize(item.get(), localization.get(), false);
    }
    if (m_CatalystCardSimplified) {
        m_CatalystCardSimplified->gameObject().SetActive(static_cast<bool>(catalyst));
        m_CatalystCardSimplified->Initialize(catalyst.get(), localization.get());
    }
    const std::string owned = Format::Format(OwnedAmount(card->count(), *m_GameRewardCard, m_IgnoreCardAmount));
    if (m_OwnedAmountText) m_OwnedAmountText->SetText(localization->LocalizeFormat("ID_OwnedItemsX", {owned}));
    if (m_Description)
        m_Description->SetText(localization->Localize(item ? "ID_ItemCardsDescription" : "ID_CatalystDescription"));
    // Item and catalyst cards have separate lookups and separate texts for an empty result; the
    // rows are filled the same way for both.
    if (item)
        ShowUsers(m_HeroManager->CardRequiredByHeroes(card), "ID_NoHeroesRequireThisCard");
    else
        ShowUsers(m_HeroManager->CatalystRequiredByHeroes(card), "ID_NoHeroesRequireThisCatalyst");
}

void UseCardDialog::ShowUsers(std::vector<Engine::Ref<Hero>> heroes, const char* emptyTextId) {
    // The sort needs an item to go by and takes the one that the first hero needs the card for.
    // The size check keeps front() from being called on an empty list, and a single hero needs no
    // sorting.
    if (heroes.size() > 1)
        HeroGui::SortListByCardNeed(heroes, heroes.front()->ItemRequiringCard(m_GameRewardCard->card()->id()));
    // The number of rows is fixed, so the list is fitted to it. With five rows and two heroes,
    // rows 2 to 4 get an empty hero and hide; with eight heroes the first five after sorting are
    // shown.
    for (size_t i = 0; i < m_HeroUsers.size(); ++i)
        if (m_HeroUsers[i])
            m_HeroUsers[i]->Initialize(i < heroes.size() ? heroes[i] : Engine::Ref<Hero>(), m_GameRewardCard.get(),
                                       m_IgnoreCardAmount);
    if (m_EmptyUsersText) {
        m_EmptyUsersText->gameObject().SetActive(heroes.empty());
        m_EmptyUsersText->SetText(localization->Localize(emptyTextId));
    }
}

void UseCardDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void UseCardDialog::OnDestroy() {
    if (m_CloseDialog) m_CloseDialog->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
