/*
 * Decides what covers an abyssal stage: a note that the previous stage is unfinished, a ticket
 * price, or a free unlock. Initialize picks the state and remembers the stage and its price, which
 * the unlock handler uses later when a button is tapped. That handler checks the stage again and
 * hands the purchase to DarkZoneManager. It does not redraw the cover itself; AbyssalZoneScreen
 * does so when the selection reports an unlocked stage.
 */
#include "game/modes/zones/gui/AbyssalZoneStageLockedGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/gui/DarkZoneResetDialog.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneStageLockedGui);

namespace {
using GuiParts::SetActive;
}

void AbyssalZoneStageLockedGui::Describe(Engine::Type<AbyssalZoneStageLockedGui>& type) {
    using S = AbyssalZoneStageLockedGui;
    type.Name("Kelvo::AbyssalZoneStageLockedGui")
        .Base<DarkZoneStageLockedGui>()
        .Field("m_PreviousStageNotFinished", &S::m_PreviousStageNotFinished)
        .Field("m_CurrentStageNotBought", &S::m_CurrentStageNotBought)
        .Field("m_PricePart", &S::m_PricePart)
        .Field("m_PriceImage", &S::m_PriceImage)
        .Field("m_PriceText", &S::m_PriceText)
        .Field("m_UnlockButton", &S::m_UnlockButton)
        .Field("m_FreePart", &S::m_FreePart)
        .Field("m_FreeUnlockButton", &S::m_FreeUnlockButton)
        .Field("m_RenewDarkZoneButton", &S::m_RenewDarkZoneButton);
}

// Wallet, event aggregator and menu may be absent. Later uses check for them: no aggregator means
// no event is published, and no menu leaves both dialog references null.
void AbyssalZoneStageLockedGui::Construct(
    Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Optional<Engine::Ref<Wallet>> wallet,
    Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_GuiModule = std::move(guiModule);
    m_Wallet = std::move(wallet.value);
    m_EventAggregator = std::move(eventAggregator.value);
    if (!menu.value) return;
    m_ResetDialog = menu.value->Reference<DarkZoneResetDialog>();
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

// The paid and the free button share one handler, which tells the cases apart by the stored price.
// The m_Connected guard keeps a repeated call from adding the handlers twice, which would run a
// purchase attempt twice for one tap.
void AbyssalZoneStageLockedGui::FirstInitialize() {
    if (m_Connected) return;
    for (const auto& button : {m_UnlockButton, m_FreeUnlockButton})
        if (button) button->onClick.Add(this, &AbyssalZoneStageLockedGui::OnUnlockButtonClicked);
    if (m_RenewDarkZoneButton)
        m_RenewDarkZoneButton->onClick.Add(this, &AbyssalZoneStageLockedGui::OnRenewButtonClicked);
    m_Connected = true;
}

// Takes the handlers off all three buttons before the base class cleans up.
void AbyssalZoneStageLockedGui::OnDestroy() {
    for (const auto& button : {m_UnlockButton, m_FreeUnlockButton, m_RenewDarkZoneButton})
        if (button) button->onClick.RemoveAll(this);
    DarkZoneStageLockedGui::OnDestroy();
}

// May be called again for every stage shown. A locked stage shows the unfinished-stage note, an
// open but unbought one shows its price, and a stage that is both open and bought, or null, hides
// the cover.
void AbyssalZoneStageLockedGui::Initialize(const Engine::Ref<AbyssalZoneStage>& stage) {
    m_CurrentStage = stage;
    const bool show = stage && (stage->isLocked() || !stage->bought());
    DarkZoneStageLockedGui::Initialize(show);
    if (!show) return;
    SetActive(m_PreviousStageNotFinished, stage->isLocked());
    SetActive(m_CurrentStageNotBought, !stage->isLocked());
    // A locked stage has nothing to sell yet, so no price is shown and no event is published for
    // it.
    if (stage->isLocked()) return;
    ShowPrice(stage->ticketsCost());
    // Each call for an open, unbought stage with a price publishes again, so redrawing the cover
    // repeats the event.
    const auto event = LockedEvent(stage.get(), m_Wallet ? m_Wallet->data().get() : nullptr);
    if (event && m_EventAggregator) m_EventAggregator->Publish(event);
}

// Exactly one of the two parts is active: a price of 0 shows the free part, and a price of 30
// shows the price part with the icon and the formatted amount centred together. The price is also
// stored for the unlock handler, so this must run before a tap can be priced correctly.
void AbyssalZoneStageLockedGui::ShowPrice(int32_t price) {
    m_AbyssalStagePrice = price;
    SetActive(m_PricePart, price != 0);
    SetActive(m_FreePart, price == 0);
    if (price != 0 && m_PriceImage && m_PriceText)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_PriceImage, *m_PriceText,
                                                      Tarnwick::Core::NumberFormatting::Format(price), 15, 0);
}

// Returns null unless the stage is open, unbought and costs at least one ticket, so free stages
// raise no event. The second value tells whether the wallet covers the cost: at a cost of 30 a
// balance of 20 gives false, and so does a null wallet.
Engine::Ref<AbyssalZoneStageLockedEvent> AbyssalZoneStageLockedGui::LockedEvent(const AbyssalZoneStage* stage,
                                                                                const WalletData* wallet) {
    if (!stage || stage->isLocked() || stage->bought() || stage->ticketsCost() <= 0) return nullptr;
    return Engine::New<AbyssalZoneStageLockedEvent>(
        stage->guiStageNumber(),
        wallet && wallet->HasEnoughCurrency(CurrencyType::AbyssalZoneTickets, stage->ticketsCost()));
}

// The state is checked again at the tap, because the stage may have been bought or locked since
// the cover was drawn; this also stops a second tap from buying a stage already marked as bought.
void AbyssalZoneStageLockedGui::OnUnlockButtonClicked() {
    if (!m_CurrentStage || m_CurrentStage->isLocked() || m_CurrentStage->bought()) return;
    // A free stage opens with no tickets at all; otherwise the places that give tickets open for the missing ones.
    if (m_AbyssalStagePrice >= 1 &&
        !FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::AbyssalZoneTickets,
                                             m_AbyssalStagePrice))
        return;
    // Reached for a free stage, or once the currency check has passed. The stage itself is handed
    // over, not the price stored here.
    m_DarkZoneManager->PurchaseAbyssalZone(m_CurrentStage);
}

// Opens the same reset dialog as the screen's reset button, whatever the state of the covered
// stage. Nothing happens when the dialog or the GUI module is absent.
void AbyssalZoneStageLockedGui::OnRenewButtonClicked() {
    const auto dialog = m_ResetDialog ? m_ResetDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
