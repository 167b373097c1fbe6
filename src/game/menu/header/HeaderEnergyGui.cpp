/*
 * Keeps the energy counter's text in step with the energy and level data while the counter is
 * enabled. OnEnable subscribes and then calls SetUp, which takes both numbers at once; later
 * energy changes count from the shown number, and a level up replaces only the cap. These paths
 * end in Write, which formats the two cached fields. A tap runs apart from them, as a coroutine
 * that waits for the energy dialog and then shows it.
 */
#include "game/menu/header/HeaderEnergyGui.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/energy/EnergyDialog.h"

#include "engine/ui/RawImage.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderEnergyGui);

void HeaderEnergyGui::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                Engine::Ref<EnergyManager> energyManager,
                                Engine::Ref<PlayerDetailManager> playerDetailManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_DialogCache = std::move(dialogCache.value);
    m_EventAggregator = std::move(eventAggregator);
    m_EnergyManager = std::move(energyManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_GuiModule = std::move(guiModule.value);
    // Without a menu m_EnergyDialog stays empty, and a tap then ends in the error log.
    if (menu.value) m_EnergyDialog = menu.value->Reference<EnergyDialog>();
}

void HeaderEnergyGui::OnEnable() {
    HeaderCurrencyGui::OnEnable();
    if (m_EnergyButton) {
        // Under an open energy dialog the counter takes no taps.
        const auto dialog = m_EnergyDialog ? m_EnergyDialog->Value() : Engine::Ref<EnergyDialog>();
        // An empty dialog reference counts as not open, so the button stays tappable until there
        // is a dialog that is active.
        m_EnergyButton->SetInteractable(!dialog || !dialog->gameObject().activeSelf());
        m_EnergyButton->onClick.Add(this, &HeaderEnergyGui::OnClick);
    }
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &HeaderEnergyGui::OnDataLoaded));
    m_EnergyManager->data()->EnergyChanged.Add(this, &HeaderEnergyGui::OnEnergyChanged);
    m_PlayerDetailManager->data()->LevelUp.Add(this, &HeaderEnergyGui::OnLevelUp);
    // Changes made while the counter was disabled were not heard, so both numbers are read afresh.
    SetUp();
}

void HeaderEnergyGui::OnDisable() {
    HeaderCurrencyGui::OnDisable();
    if (m_EnergyButton) m_EnergyButton->onClick.RemoveAll(this);
    m_EnergyManager->data()->EnergyChanged.Remove(this, &HeaderEnergyGui::OnEnergyChanged);
    m_PlayerDetailManager->data()->LevelUp.Remove(this, &HeaderEnergyGui::OnLevelUp);
}

void HeaderEnergyGui::SetUp() {
    // A count still running would go on writing its own numbers over the ones read here.
    StopCounting();
    m_ShownEnergy = m_EnergyManager->data()->energyNumber();
    m_MaxEnergy = m_EnergyManager->data()->maxEnergyNumber();
    Write();
}

void HeaderEnergyGui::OnEnergyChanged(int32_t energy, int32_t) {
    // Starts at the number on screen, not at the previous total, so a change that comes in the
    // middle of a count carries on without a jump.
    CountTo(m_ShownEnergy, energy, [this] { Write(); });
}

void HeaderEnergyGui::OnLevelUp(int32_t) {
    // Only the cap is replaced; m_ShownEnergy is left to any count under way.
    m_MaxEnergy = m_EnergyManager->data()->maxEnergyNumber();
    Write();
}

Engine::Task<> HeaderEnergyGui::OpenEnergyDialogAsync() {
    const auto dialog = m_EnergyDialog ? co_await m_EnergyDialog->GetValueAsync() : Engine::Ref<EnergyDialog>();
    if (!dialog || !m_GuiModule) {
        Engine::Log::Error("The energy dialog could not be loaded");
        co_return;
    }
    // The dialog's type is put in the cache before ShowDialog, so it is already there when the
    // dialog opens.
    if (m_DialogCache) m_DialogCache->SetDialogToShow(static_cast<int32_t>(EnergyDialog::Type::AddEnergy));
    m_GuiModule->ShowDialog(dialog);
}

void HeaderEnergyGui::Write() {
    using Tarnwick::Core::NumberFormatting;
    if (m_ActualEnergy)
        m_ActualEnergy->SetText(NumberFormatting::Format(m_ShownEnergy) + "/" + NumberFormatting::Format(m_MaxEnergy));
}

}  // namespace Kelvo
