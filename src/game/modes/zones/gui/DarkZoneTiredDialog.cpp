/*
 * Offers to restore a tired hero's stamina for stimulation packs. Initialize takes the hero from
 * the dialog cache, so the opener must have put it there before, and fills in the name, price and
 * picture. A tap on the motivate button then either restores the hero and closes, or notes the
 * shortage in the cache and opens the currency search. OnDisable announces the dismissal and
 * clears the picture.
 */
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/InterfaceSignalEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneTiredDialog);

void DarkZoneTiredDialog::Describe(Engine::Type<DarkZoneTiredDialog>& type) {
    using D = DarkZoneTiredDialog;
    type.Name("Kelvo::DarkZoneTiredDialog")
        .Base<NoticeDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_Hint", &D::m_Hint)
        .Field("m_PackValue", &D::m_PackValue)
        .Field("m_HeroPicture", &D::m_HeroPicture)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_MotivateButton", &D::m_MotivateButton);
}

void DarkZoneTiredDialog::Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<DialogCache> dialogCache,
                                    Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_DialogCache = std::move(dialogCache);
    m_Picture.Use(std::move(heroTextures.value));
    m_Wallet = std::move(wallet.value);
    // Just the reference is kept here; the dialog behind it is asked for at the tap.
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void DarkZoneTiredDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    // The flag is set at the first call, so a repeated call returns here and one tap cannot run
    // the handler twice.
    if (std::exchange(m_ButtonConnected, true) || !m_MotivateButton) return;
    m_MotivateButton->onClick.Add(this, &DarkZoneTiredDialog::OnStimulationPackMotivateClicked);
}

void DarkZoneTiredDialog::Initialize() {
    NoticeDialog::Initialize();
    m_Hero = m_DialogCache->attemptedUsedHero();
    // The texts and the picture below all need the hero, so without one the dialog closes itself
    // before filling anything in.
    if (!m_Hero) {
        OnCloseClicked();
        return;
    }
    if (localization) {
        if (m_Title) m_Title->SetText(localization->LocalizeFormat("ID_XIsTired", {m_Hero->name()}));
        if (m_Hint) m_Hint->SetText(localization->LocalizeFormat("ID_UseDarkZonesStaminaStimpack", {m_Hero->name()}));
    }
    if (m_PackValue)
        m_PackValue->SetText(
            Tarnwick::Core::NumberFormatting::Format(m_DarkZoneManager->data()->stimulationPackCost()));
    m_Picture.Show(m_Hero, m_HeroPicture, m_Loading);
}

void DarkZoneTiredDialog::OnStimulationPackMotivateClicked() {
    if (!m_Hero) return;
    const auto& data = m_DarkZoneManager->data();
    const int32_t price = data->stimulationPackCost();
    // With no wallet the purchase is skipped and no shortage is noted, yet the search still opens.
    const auto wallet = m_Wallet ? m_Wallet->data() : nullptr;
    // The exact price is enough: 3 packs at a price of 3 motivate the hero, 2 packs lead to the
    // search with the price of 3 noted.
    if (wallet && wallet->darkZoneStimulationPacks() >= price) {
        data->MotivateHero(m_Hero);
        OnCloseClicked();
        return;
    }
    // The search for packs takes this dialog's place.
    if (wallet)
        m_DialogCache->SetNotEnoughCurrency(
            wallet->CreateNotEnoughCurrency(CurrencyType::DarkZoneStimulationPack, price));
    if (const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr)
        find->ShowDialog({Engine::Ref<Tarnwick::Core::GUIDialog>(this)});
}

void DarkZoneTiredDialog::OnDisable() {
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<DarkZoneTiredDialogDismissedEvent>());
    m_Picture.Clear();
    NoticeDialog::OnDisable();
}

void DarkZoneTiredDialog::OnDestroy() {
    // The handler is bound to this object, so it has to come off before the dialog is gone.
    // Clearing the flag makes a second call skip the removal.
    if (std::exchange(m_ButtonConnected, false) && m_MotivateButton) m_MotivateButton->onClick.RemoveAll(this);
    NoticeDialog::OnDestroy();
}

}  // namespace Kelvo
