#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/social/chat/ChatKeyboard.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class IScreenKeyboard;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceJoinRequestsCache;
class AllianceManager;
class AllianceStore;
class AlliancePlayersCache;
class IAlliancePlayer;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class GuiNotification;
class GuiNotificationManager;

class AllianceDetailScreen;
class AllianceLeaveConfirmDialog;
class AllianceLevelDialog;
class AllianceManageScreen;
class AllianceMemberGuiRecord;
class AllianceMemberManageDialog;
class AllianceSearchScreen;
class DialogCache;
class Chat;
class ChatMessageList;
class GameModesScreen;
class StoreDialog;
class TitansScreen;
class AllianceTasksScreen;
class AlliancePowerFightScreen;

/// The player's alliance: its name and tag, its level (opening the levels and their rewards), its members out of the
/// room the level gives, and the way out of it (once confirmed), and the alliance's chat: its latest lines and a button
/// that opens the keyboard for a line. In the chat's place the screen lists the members, the strongest first, each
/// opening the member's card; a deputy or the leader also finds the way to the manage screen, badged while applications
/// wait. A tap on the alliance's card opens its own page. A player without an alliance is sent on to the search screen.
class AllianceScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Chat>> chat = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard = {},
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceStore>> store = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    void Refresh();
    void OnClose();
    void OnLeave();
    void ShowSearch();
    void ShowChat();
    /// Places the chat panel collapsed or expanded at once, as a show and a hide leave it.
    void SetChatExpand();
    void OnChatExpandClicked();
    void OnDisable() override;
    void OnMembersButton();
    void OnTitansButton();
    void OnTasksButton();
    void OnPowerFightButton();
    void OnShopButton();
    void ShowMembersPanel(bool shown);
    void ShowMembers();
    /// The members online of all, once the members' list is fresh; a spinner until then.
    void ShowOnline();
    void ClearMembers();
    void OpenMemberCard(Engine::Ref<Alliances::IAlliancePlayer> member);
    void ShowManageButton();
    /// The card's dot: join requests waiting or a level to claim.
    void ShowCardBadge();
    void OnBadgeChanged(Engine::Ref<GuiNotification> changed);
    void OnManage();
    void OnDetail();
    void OnLevel();
    void OnChatButton();
    void CheckKeyboard();
    std::string channel() const;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_LeaveButton;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Image> m_Banner;
    Engine::Ref<Engine::Image> m_Flag;
    /// The experience reached within the current level.
    Engine::Ref<Engine::Image> m_LevelProgress;
    Engine::Ref<Engine::Text> m_Members;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::Text> m_Online;
    Engine::Ref<Engine::GameObject> m_OnlineLoading;
    Engine::Ref<Engine::Button> m_ChatButton;
    Engine::Ref<ChatMessageList> m_ChatList;
    Engine::Ref<Engine::Text> m_ChatEmpty;
    /// The chat panel; the offset of its lower edge decides how far down it reaches.
    Engine::Ref<Engine::RectTransform> m_ChatPart;
    Engine::Ref<Engine::Button> m_ChatExpandButton;
    Engine::Ref<Engine::Image> m_ChatExpandArrow;
    Engine::Ref<Engine::Text> m_ChatExpandText;
    bool m_Expanded = false;
    bool m_Expanding = false;
    Engine::Ref<Engine::Button> m_MembersButton;
    Engine::Ref<Engine::Button> m_TitansButton;
    Engine::Ref<Engine::Button> m_TasksButton;
    Engine::Ref<Engine::Button> m_PowerFightButton;
    Engine::Ref<Engine::Button> m_AllianceShopButton;
    Engine::Ref<Engine::Text> m_MembersButtonLabel;
    Engine::Ref<Engine::GameObject> m_ChatPanel;
    Engine::Ref<Engine::GameObject> m_MembersPanel;
    Engine::Ref<Engine::RectTransform> m_MemberList;
    Engine::Ref<AllianceMemberGuiRecord> m_MemberTemplate;
    Engine::Ref<Engine::Text> m_MembersStatus;
    std::vector<Engine::Ref<Engine::GameObject>> m_MemberRows;
    Engine::Ref<Engine::Button> m_ManageButton;
    Engine::Ref<Engine::Button> m_LevelButton;
    Engine::Ref<Engine::Button> m_DetailButton;
    Engine::Ref<Engine::GameObject> m_ManageNotification;
    Engine::Ref<Engine::GameObject> m_CardBadge;
    bool m_MembersShown = false;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Chat> m_Chat;
    ChatKeyboard m_Keyboard;
    Engine::Ref<Alliances::AlliancePlayersCache> m_PlayersCache;
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_RequestsCache;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceManageScreen>> m_ManageScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceDetailScreen>> m_DetailScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceMemberManageDialog>> m_MemberDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceLeaveConfirmDialog>> m_LeaveDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceLevelDialog>> m_LevelDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksScreen>> m_TasksScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightScreen>> m_PowerFightScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Alliances::AllianceStore> m_Store;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    bool m_Connected = false;
};

}  // namespace Kelvo
