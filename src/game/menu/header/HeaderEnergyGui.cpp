#include "game/menu/header/HeaderEnergyGui.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/energy/EnergyManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderEnergyGui);

void HeaderEnergyGui::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                Engine::Ref<EnergyManager> energyManager,
                                Engine::Ref<PlayerDetailManager> playerDetailManager) {
    m_EventAggregator = std::move(eventAggregator);
    m_EnergyManager = std::move(energyManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
}

void HeaderEnergyGui::OnEnable() {
    HeaderCurrencyGui::OnEnable();
    // TODO(menu): the button stays off while the energy dialog was already open as the counter came up.
    if (m_EnergyButton) m_EnergyButton->onClick.Add(this, &HeaderEnergyGui::OnClick);
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &HeaderEnergyGui::OnDataLoaded));
    m_EnergyManager->data()->EnergyChanged.Add(this, &HeaderEnergyGui::OnEnergyChanged);
    m_PlayerDetailManager->data()->LevelUp.Add(this, &HeaderEnergyGui::OnLevelUp);
    SetUp();
}

void HeaderEnergyGui::OnDisable() {
    HeaderCurrencyGui::OnDisable();
    if (m_EnergyButton) m_EnergyButton->onClick.RemoveAll(this);
    m_EnergyManager->data()->EnergyChanged.Remove(this, &HeaderEnergyGui::OnEnergyChanged);
    m_PlayerDetailManager->data()->LevelUp.Remove(this, &HeaderEnergyGui::OnLevelUp);
}

void HeaderEnergyGui::SetUp() {
    StopCounting();
    m_ShownEnergy = m_EnergyManager->data()->energyNumber();
    m_MaxEnergy = m_EnergyManager->data()->maxEnergyNumber();
    Write();
}

void HeaderEnergyGui::OnEnergyChanged(int32_t energy, int32_t) {
    CountTo(m_ShownEnergy, energy, [this] { Write(); });
}

void HeaderEnergyGui::OnLevelUp(int32_t) {
    m_MaxEnergy = m_EnergyManager->data()->maxEnergyNumber();
    Write();
}

void HeaderEnergyGui::OnClick() {
    // TODO(menu): the energy dialog, opened on its add-energy page.
    Engine::Log::Info("The energy dialog is not available yet");
}

void HeaderEnergyGui::Write() {
    using Tarnwick::Core::NumberFormatting;
    if (m_ActualEnergy)
        m_ActualEnergy->SetText(NumberFormatting::Format(m_ShownEnergy) + "/" + NumberFormatting::Format(m_MaxEnergy));
}

}  // namespace Kelvo
