#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/social/chat/ChatKeyboard.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class IScreenKeyboard;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceChatRecord;
class Chat;

/// The chat of every player whose VIP level grants it: the channel's newest lines, newest at the bottom, and the
/// write button, there while the push channel is open, which opens the on-screen keyboard.
class VipChatDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<VipChatDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Chat>> chat,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard);

    /// The line as it is sent: cut to the channel's longest line.
    static std::string Cut(const std::string& text, int32_t limit);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLines();
    void ClearLines();
    void ShowWriteButton();
    void OnWrite();
    void OnClose();

    Engine::Ref<Engine::RectTransform> m_ChatLines;
    Engine::Ref<Engine::GameObject> m_ChatEmpty;
    Engine::Ref<Engine::Button> m_ChatButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Chat> m_Chat;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    ChatKeyboard m_Keyboard;
    std::vector<Engine::Ref<AllianceChatRecord>> m_Lines;
    Engine::Disposable m_StateSubscription;
    bool m_Connected = false;
};

}  // namespace Kelvo
