#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/social/chat/ChatKeyboard.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class IScreenKeyboard;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class AllianceStore;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceInfoGuiRecord;
class AllianceSearchScreen;
class DialogCache;
class Chat;
class ChatMessageList;
class GameModesScreen;
class StoreDialog;
class TitansScreen;
class AllianceTasksScreen;
class AlliancePowerFightScreen;

/// The player's alliance: at the top its card (opening the alliance's own page, with its members, and its levels),
/// the alliance's activities below it, and the alliance's chat: its latest lines, which can be pulled down over the
/// activities, and a button that opens the keyboard for a line. A player without an alliance is sent on to the
/// search screen.
class AllianceScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Chat>> chat = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceStore>> store = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    void OnDisable() override;
    void Refresh();
    void OnClose();
    void ShowSearch();
    void InitializeChat();
    /// Places the chat panel collapsed or expanded at once, as a show and a hide leave it.
    void SetChatExpand();
    void OnChatExpandClicked();
    void OnTitansButton();
    void OnTasksButton();
    void OnPowerFightButton();
    void OnShopButton();
    void OnChatButton();
    void CheckKeyboard();
    std::string channel() const;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<AllianceInfoGuiRecord> m_AllianceRecord;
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
    Engine::Ref<Engine::Button> m_TitansButton;
    Engine::Ref<Engine::Button> m_TasksButton;
    Engine::Ref<Engine::Button> m_PowerFightButton;
    Engine::Ref<Engine::Button> m_AllianceShopButton;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Chat> m_Chat;
    ChatKeyboard m_Keyboard;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksScreen>> m_TasksScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightScreen>> m_PowerFightScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Alliances::AllianceStore> m_Store;
    bool m_Connected = false;
};

}  // namespace Kelvo
