#pragma once
#include <functional>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
class AlliancePlayersCache;
class IAlliancePlayer;
}  // namespace Kelvo::Alliances

namespace Tarnwick::Core {
class GUIMenu;
class ServerError;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceMemberGuiRecord;
class GameModeLockedDialog;
class GameModesUnlockManager;
class AllianceRecordGui;
class DialogCache;

/// Another alliance's page: its name, members out of its room and the power it asks, then its members, the
/// strongest first, and for a player without an alliance the button that joins at once or applies. The list is
/// fetched when the page opens and shown when the server's answer comes. While alliances are locked the button
/// explains the lock; an alliance found full, or a player's applications used up for the day, is said in place of
/// the button.
class AllianceDialog : public Tarnwick::Core::GUIDialog {
public:
    /// Joins or applies; true when the player got in or the application went out.
    using Join = std::function<Engine::Task<bool>(Engine::Ref<Alliances::Alliance>)>;

    static void Describe(Engine::Type<AllianceDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});
    void ShowAlliance(Engine::Ref<Alliances::Alliance> alliance, Join join);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowMembers();
    /// An alliance opened from a board row knows little but its look: its fetched members bring the whole record.
    void TakeFetchedAlliance(const std::vector<Engine::Ref<Alliances::IAlliancePlayer>>& members);
    void ClearMembers();
    void ShowBottom();
    void OnButton();
    /// Explains the lock when alliances are not open to the player yet; true when it did.
    bool ShowLocked();
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    /// Says why the button is gone, in the defeat colour, until the page closes.
    void ShowError(const char* textId);
    void OnTooManyRequests();
    void OpenProfile(const Engine::Ref<Alliances::IAlliancePlayer>& member);
    Engine::Task<> JoinAlliance(Engine::Ref<Alliances::Alliance> alliance);
    void OnClose();

    Engine::Ref<AllianceRecordGui> m_AllianceInfo;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_MemberList;
    Engine::Ref<AllianceMemberGuiRecord> m_MemberTemplate;
    Engine::Ref<Engine::Text> m_BottomMessage;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_ButtonText;
    Engine::Ref<Engine::GameObject> m_ButtonLoading;
    /// The row under the members: the button, its spinner and the messages.
    Engine::Ref<Engine::GameObject> m_BottomArea;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayersCache> m_PlayersCache;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_LockedDialog;
    Engine::Ref<Alliances::Alliance> m_Alliance;
    Join m_Join;
    std::vector<Engine::Ref<Engine::GameObject>> m_MemberRows;
    bool m_Busy = false;
    bool m_HasError = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
