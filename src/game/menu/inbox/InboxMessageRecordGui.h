#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class ClientMessage;
class InboxGuiManager;

/// One row of the inbox list: date, title, preview and sender, with the unread dot and the new and important tags.
/// A tap opens the message.
class InboxMessageRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<InboxMessageRecordGui>& type);
    void Construct(Engine::Ref<InboxGuiManager> inboxGuiManager) { m_InboxGuiManager = std::move(inboxGuiManager); }

    void Initialize(Engine::Ref<ClientMessage> message);
    const Engine::Ref<ClientMessage>& message() const { return m_Message; }

    /// Where the new tag stands beside the important tag, and alone.
    static constexpr float kNewTagBesideImportant = -188.f;
    static constexpr float kNewTagAlone = -32.f;

private:
    void OnDestroy() override;
    void OnClick();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Text> m_DateText;
    Engine::Ref<Engine::Image> m_MessageIcon;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_ShortDescriptionText;
    Engine::Ref<Engine::Text> m_SourceText;
    Engine::Ref<Engine::RectTransform> m_NewTag;
    Engine::Ref<Engine::GameObject> m_ImportantTag;

    Engine::Ref<InboxGuiManager> m_InboxGuiManager;
    Engine::Ref<ClientMessage> m_Message;
    bool m_ButtonInitialized = false;
};

}  // namespace Kelvo
