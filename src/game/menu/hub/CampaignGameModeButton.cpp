/*
 * Keeps the energy on the campaign button current and decides when the button is highlighted.
 * Initialize writes the balance at once and subscribes to its changes; each later change starts a
 * tween that counts from the shown number to the new one. m_CurrentEnergy is the number on
 * display, not the real balance, and lags behind it while a count runs. OnDisable stops the count
 * and unsubscribes, so the next Initialize starts afresh.
 */
#include "game/menu/hub/CampaignGameModeButton.h"

#include "engine/core/Rounding.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/badges/CampaignGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/tutorial/menu/MenuTutorialHelperAfterGuiTutorials.h"
#include "game/model/energy/EnergyManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignGameModeButton);

namespace {

constexpr float kEnergySpacing = 16;

}  // namespace

void CampaignGameModeButton::Construct(
    Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
    Engine::Optional<Engine::Ref<Menu>> menu,
    Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
    Engine::Optional<Engine::Ref<MenuTutorialHelperAfterGuiTutorials>> afterTutorials) {
    m_AfterTutorials = std::move(afterTutorials.value);
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    m_EnergyManager = std::move(energyManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Menu = std::move(menu.value);
}

void CampaignGameModeButton::Initialize() {
    // A count still running would write its old target over the fresh balance.
    if (m_Count.IsActive()) m_Count.Kill();
    const auto energy = m_EnergyManager ? m_EnergyManager->data() : Engine::Ref<EnergyData>();
    // Without energy data the earlier numbers are written again, which are 0 and 0 on a new
    // button.
    if (energy) {
        m_CurrentEnergy = energy->energyNumber();
        m_MaxEnergy = energy->maxEnergyNumber();
    }
    WriteEnergy(m_CurrentEnergy);
    FollowBadge(m_GuiNotificationManager, {&typeid(CampaignGuiNotification), &typeid(DistrictGuiNotification)});
    const bool sixthMission = m_AfterTutorials && m_AfterTutorials->navigateToSixthMission();
    SetHighlight(sixthMission ||
                 (m_GameModesUnlockManager && m_GameModesUnlockManager->data() &&
                  m_GameModesUnlockManager->data()->IsScreenUnlockNotification(GameModesGui::GameMode::HardMode)));
    // Initialize may run again while the button stays enabled; the flag keeps the handler from
    // being added twice. Without data it stays false, so a later call can still connect.
    if (!m_EventsConnected && energy) {
        energy->EnergyChanged.Add(this, &CampaignGameModeButton::OnEnergyChanged);
        m_EventsConnected = true;
    }
}

void CampaignGameModeButton::OnDisable() {
    GameModeButton::OnDisable();
    if (m_Count.IsActive()) m_Count.Kill();
    if (m_EventsConnected && m_EnergyManager && m_EnergyManager->data())
        m_EnergyManager->data()->EnergyChanged.Remove(this, &CampaignGameModeButton::OnEnergyChanged);
    m_EventsConnected = false;
}

// The second argument is not needed, as the count runs to the new balance. From 20 to 50 in two
// seconds, the text reads 35 after one second.
void CampaignGameModeButton::OnEnergyChanged(int32_t energy, int32_t) {
    if (m_Count.IsActive()) m_Count.Kill();
    m_Count = Engine::Tween::To(
        this, [this] { return static_cast<float>(m_CurrentEnergy); },
        [this](float shown) {
            // Each step is stored, so a change that interrupts the count carries on from the
            // number on screen: stopped at 35 by a new balance of 40, it counts from 35 to 40.
            m_CurrentEnergy = Engine::RoundToInt<int32_t>(shown);
            WriteEnergy(m_CurrentEnergy);
        },
        static_cast<float>(energy), kCountSeconds);
    // The same even count as the header's energy, so that the two numbers move together.
    m_Count.SetEase(Engine::Ease::Linear);
}

void CampaignGameModeButton::WriteEnergy(int32_t energy) {
    if (!m_EnergyText) return;
    std::string text = std::to_string(energy) + "<color=#7C868F>/</color>" + std::to_string(m_MaxEnergy);
    // The icon and the amount stay centred together as the number grows or shrinks.
    if (m_EnergyIconParent)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_EnergyIconParent, *m_EnergyText, std::move(text),
                                                               kEnergySpacing, 0);
    else
        m_EnergyText->SetText(std::move(text));
}

void CampaignGameModeButton::OnButtonClicked() {
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignScreen");
}

}  // namespace Kelvo
