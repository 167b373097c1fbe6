#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/formatting/CompositeFormat.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignMission;
class ConfirmDialog;
class DangerLowPowerDialog;
class DialogCache;
class EnergyDialog;
class EnergyManager;
class HardCampaignResetDialog;
class LocationLockedDialog;
class FindCurrencyDialog;
class Menu;
class NotEnoughPowerDialog;
class NotEnoughStarsDialog;
class NotificationManager;
class NotificationsEnableDialog;

/// The windows the mission dialog and its quick-play panel open when something is missing: the energy dialog and
/// its reminder, the Hard-reset, location, stars and power notices, the low-power warning and the quick-play
/// result, the places that give missing tickets, and a note in the menus' question dialog for what has no window
/// of its own yet (a VIP level). Every caller writes the dialog cache first, as the windows read it.
class CampaignWindows : public Engine::Object {
public:
    CampaignWindows(Engine::Ref<Tarnwick::Core::GUIMenu> menu, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<DialogCache> dialogCache,
                    Engine::Ref<ConfirmDialog> confirmDialog, Engine::Ref<EnergyManager> energyManager,
                    Engine::Ref<NotificationManager> notificationManager, Engine::Ref<Menu> mainMenu = {});

    /// The energy dialog in its not-enough form, then, unless the player already turned the full-energy
    /// notification on or was reminded, the offer to turn it on once the dialog has closed.
    void ShowNotEnoughEnergy(int32_t cost);
    void ShowHardCampaignReset(const Engine::Ref<CampaignMission>& mission);
    void ShowLocationLocked(const Engine::Ref<CampaignMission>& mission);
    /// The notice that a mission needs all three stars before it can be quick-won, with the stars it has.
    void ShowNotEnoughMissionStars(int32_t stars);
    /// The notice that the team lacks the power the mission needs; the dialog cache holds the powers and the team.
    void ShowNotEnoughPower(int32_t requiredPower, int32_t teamPower);
    /// The warning that the team is below the power the mission suggests; `answer` hears true to play now.
    void AskLowPower(int32_t requiredPower, int32_t teamPower, std::function<void(bool)> answer);
    /// The result of the quick wins just made, as a screen.
    void ShowQuickPlayEndScreen();
    /// The places where the currency that the dialog cache says is missing can be got.
    void ShowFindCurrency();
    /// A note with one button.
    void Notice(const std::string& titleId, const std::string& textId,
                std::initializer_list<Tarnwick::Core::FormatArg> args = {});
    /// A question whose answer goes to `answer`: true for yes.
    void Ask(const std::string& titleId, const std::string& textId,
             std::initializer_list<Tarnwick::Core::FormatArg> args, std::function<void(bool)> answer);

private:
    Engine::Task<> ShowEnergyDialog();
    Engine::Task<> EnergyReminder(int32_t cost);
    std::string Translate(const std::string& id) const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<EnergyDialog>> m_EnergyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HardCampaignResetDialog>> m_HardCampaignResetDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotEnoughStarsDialog>> m_NotEnoughStarsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotEnoughPowerDialog>> m_NotEnoughPowerDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DangerLowPowerDialog>> m_DangerLowPowerDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotificationsEnableDialog>> m_NotificationsEnableDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
};

}  // namespace Kelvo
