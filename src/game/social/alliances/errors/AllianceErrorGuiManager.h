#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
class ServerError;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceErrorDialog;
class AllianceInputErrorDialog;
class AllianceMemberManageDialog;
class AllianceSearchScreen;
class ConfirmDialog;
class GameModesScreen;
class KickedOutOfAllianceDialog;

/// Turns the alliance's server errors and its removals into dialogs and screen changes, wherever in the menus the
/// player is: a removal leaves the alliance's windows for the search, a refused rank change closes the member card
/// and has the members fetched again, an acceptance elsewhere and the day's last application are explained.
class AllianceErrorGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AllianceErrorGuiManager>& type) {
        type.Name("Kelvo::AllianceErrorGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<Alliances::AllianceManager> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void OnTooManyJoinRequests();
    void OnLeftAlliance(bool wasKicked, const std::optional<std::string>& allianceId);
    void ShowAlreadyInAlliance(const std::string& allianceName);
    void ShowInputError();
    void HideMemberCard();
    bool IsOnAllianceScreen() const;
    template <class T>
    Engine::Ref<T> Window(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference) const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<KickedOutOfAllianceDialog>> m_KickedOutDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceErrorDialog>> m_ErrorDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceInputErrorDialog>> m_InputErrorDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceMemberManageDialog>> m_MemberDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ConfirmDialog>> m_ConfirmDialog;
};

}  // namespace Kelvo
