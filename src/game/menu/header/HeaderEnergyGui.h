/*
 * Declares the energy counter on top of HeaderCurrencyGui, which supplies the counting. The two
 * int fields hold what the text shows, apart from the manager's own data, so that a count can pass
 * through numbers in between. The services given as Optional may be absent; the counter then still
 * shows energy, but a tap may have no dialog to open.
 */
#pragma once
#include "engine/tasks/Task.h"
#include "game/menu/header/HeaderCurrencyGui.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
class IGetDataServerAction;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class EnergyDialog;
class EnergyManager;
class PlayerDetailManager;

/// The energy counter: the energy and the player level's cap, counted as points come and go; a tap opens the
/// energy dialog.
class HeaderEnergyGui : public HeaderCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderEnergyGui>& type) {
        type.Name("Kelvo::HeaderEnergyGui")
            .Base<HeaderCurrencyGui>()
            .Field("m_EnergyButton", &HeaderEnergyGui::m_EnergyButton)
            .Field("m_ActualEnergy", &HeaderEnergyGui::m_ActualEnergy);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<EnergyManager> energyManager, Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {});

    // May lag behind the manager's energy while a count is running.
    int shownEnergy() const { return m_ShownEnergy; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    // Loaded data replaces the numbers at once, without counting.
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { SetUp(); }
    void OnEnergyChanged(int32_t energy, int32_t change);
    void OnLevelUp(int32_t level);
    // The click handler cannot wait, so the task is started and let go; a failed load is logged
    // inside it.
    void OnClick() { OpenEnergyDialogAsync().Forget(); }
    Engine::Task<> OpenEnergyDialogAsync();
    void Write();

    Engine::Ref<Engine::Button> m_EnergyButton;
    Engine::Ref<Engine::Text> m_ActualEnergy;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    // A reference to the dialog, not the dialog itself, which is fetched through it on a tap.
    Engine::Ref<Tarnwick::Core::GUIReference<EnergyDialog>> m_EnergyDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    int m_ShownEnergy = 0;
    int m_MaxEnergy = 0;
};

}  // namespace Kelvo
