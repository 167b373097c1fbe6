#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/tasks/Disposable.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/social/chat/ChatKeyboard.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class IScreenKeyboard;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Chat;
class ChatMessageList;

/// The chat of every player whose VIP level grants it: the channel's whole history, scrolled to the newest line at
/// the bottom, and the write button, there while the push channel is open, which opens the on-screen keyboard.
class VipChatDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<VipChatDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Chat>> chat,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard);

    /// The line as it is sent: cut to the channel's longest line.
    static std::string Cut(const std::string& text, int32_t limit);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;

private:
    void InitializeChatContent();
    void SetChatState(Engine::WebSocketState state);
    void OnNewMessageInChannel(const std::string& channel, const Engine::Ref<KelvoChatMessage>& message);
    void SendChatMessage(const std::string& text);
    void OnChatClicked();
    void OnCloseClicked();

    Engine::Ref<ChatMessageList> m_ChatList;
    Engine::Ref<Engine::GameObject> m_ChatEmpty;
    Engine::Ref<Engine::Button> m_ChatButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    /// The chat area's own close, beside the write button.
    Engine::Ref<Engine::Button> m_ChatCloseButton;
    Engine::Ref<Chat> m_Chat;
    ChatKeyboard m_Keyboard;
    Engine::Disposable m_StateSubscription;
    bool m_Connected = false;
};

}  // namespace Kelvo
