/*
 * Tells the player that a hero is too scared to fight and offers a stimulation pack to bring the
 * courage back at once. The hero isn't passed in: whoever opens the dialog leaves it in the dialog
 * cache, where Initialize and the use button both look it up. The buttons are connected once for
 * the dialog's life, while texts, price and picture are set at each Initialize. Update keeps the
 * countdown to midnight going, and OnDisable announces the dismissal and clears the picture.
 */
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/titans/TitansManager.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(TitanHeroScaredDialog);

using Tarnwick::Core::NumberFormatting;

void TitanHeroScaredDialog::Describe(Engine::Type<TitanHeroScaredDialog>& type) {
    using D = TitanHeroScaredDialog;
    type.Name("Kelvo::TitanHeroScaredDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_Hint", &D::m_Hint)
        .Field("m_HeroTexture", &D::m_HeroTexture)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Price", &D::m_Price)
        .Field("m_Countdown", &D::m_Countdown)
        .Field("m_UseButton", &D::m_UseButton)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void TitanHeroScaredDialog::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                      Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                                      Engine::Optional<Engine::Ref<Wallet>> wallet,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                      Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures) {
    // The picture needs its texture manager before Initialize can show a hero.
    m_Picture.Use(std::move(heroTextures.value));
    m_DialogCache = std::move(dialogCache.value);
    m_TitansManager = std::move(titansManager.value);
    m_Wallet = std::move(wallet.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void TitanHeroScaredDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The buttons stay connected while the dialog is hidden and shown again; a second round of
    // handlers would use two packs for one tap.
    if (std::exchange(m_Connected, true)) return;
    if (m_UseButton) m_UseButton->onClick.Add(this, &TitanHeroScaredDialog::OnUseClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &TitanHeroScaredDialog::Close);
}

void TitanHeroScaredDialog::Initialize() {
    GUIDialog::Initialize();
    const auto hero = m_DialogCache ? m_DialogCache->attemptedUsedHero() : nullptr;
    // Without a hero, localization or titans manager the widgets keep what they showed before.
    if (!hero || !localization || !m_TitansManager) return;
    if (m_Title) m_Title->SetText(localization->LocalizeFormat("ID_XIsScared", {hero->name()}));
    if (m_Hint) m_Hint->SetText(localization->LocalizeFormat("ID_UseTitanStaminaStimpack", {hero->name()}));
    if (m_Price) m_Price->SetText(NumberFormatting::Format(m_TitansManager->stimulationPackCost()));
    m_Picture.Show(hero, m_HeroTexture, m_Loading);
    // Forced, so that the countdown is written at each opening even if its step hasn't changed
    // since the last one.
    UpdateCountdown(true);
}

void TitanHeroScaredDialog::Update() {
    if (m_TitansManager) UpdateCountdown(false);
}

// Needs m_TitansManager, which both callers check. The text is rebuilt only when the step changes:
// if the relevant unit is 3600, then 7300 seconds give step 2, and the next text comes when the
// time falls below 7200 and the step becomes 1.
void TitanHeroScaredDialog::UpdateCountdown(bool forced) {
    const int32_t seconds = m_TitansManager->secondsTillMidnight();
    const int32_t step = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && step == m_Seconds) return;
    // Holds the step compared above, which equals the seconds only when the unit is 1.
    m_Seconds = step;
    if (m_Countdown && localization)
        m_Countdown->SetText(localization->LocalizeFormat("ID_CourageRefreshInX",
                                                          {NumberFormatting::FormatTime(seconds, *localization)}));
}

void TitanHeroScaredDialog::OnUseClicked() {
    const auto hero = m_DialogCache ? m_DialogCache->attemptedUsedHero() : nullptr;
    if (!hero || !m_TitansManager || !m_Wallet) return;
    // The price is read again at the tap and not taken from the label, which was written when the
    // dialog opened.
    const int32_t price = m_TitansManager->stimulationPackCost();
    const auto finder = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // The hero is motivated only if the wallet holds enough packs. The dialog closes in both
    // cases, so it doesn't stay open alongside the currency finder.
    if (!FindCurrencyDialog::HasEnoughOrShow(finder, m_Wallet->data(), CurrencyType::TitanStimulationPack, price)) {
        Close();
        return;
    }
    m_TitansManager->MotivateHero(hero);
    Close();
}

void TitanHeroScaredDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Runs however the dialog is closed, by either button or from outside, so the event is published
// on each of these ways.
void TitanHeroScaredDialog::OnDisable() {
    // The titan packs' offer waits for this dialog to close.
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<TitanScaredHeroDismissedEvent>());
    m_Picture.Clear();
    GUIDialog::OnDisable();
}

void TitanHeroScaredDialog::OnDestroy() {
    // Handlers are removed only if FirstInitialize had added them, and the base class cleans up
    // last.
    if (std::exchange(m_Connected, false)) {
        if (m_UseButton) m_UseButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
