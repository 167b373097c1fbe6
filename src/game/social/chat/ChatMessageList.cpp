/*
 * Feeds a pooled table with chat messages and rents a line only when the table asks for one. Show
 * swaps the messages, has their characters preloaded, starts the table with callbacks into this
 * class and scrolls to the end. The callbacks read m_Messages by index, so the table and the
 * vector have to change together. Disabling the component empties both.
 */
#include "game/social/chat/ChatMessageList.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InlineSprites.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/social/chat/AllianceChatRecord.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatMessageTool.h"
#include "game/social/chat/KelvoChatMessage.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(ChatMessageList);

void ChatMessageList::Describe(Engine::Type<ChatMessageList>& type) {
    type.Name("Kelvo::ChatMessageList")
        .Base<Engine::Component>()
        .Field("m_ScrollContentRectTransform", &ChatMessageList::m_ScrollContentRectTransform)
        .Field("m_ChatPooledTable", &ChatMessageList::m_ChatPooledTable)
        .Field("m_ChatContent", &ChatMessageList::m_ChatContent)
        .Field("m_EmoticonAsset", &ChatMessageList::m_EmoticonAsset);
}

// A dependency may be absent: the methods check each one before use and leave out what needs it.
void ChatMessageList::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<Chat>> chat,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names) {
    m_Pool = std::move(pool.value);
    m_Chat = std::move(chat.value);
    m_Localization = std::move(localization.value);
    m_Names = std::move(names.value);
}

// The old lines go back before the messages are replaced, and the characters are requested before
// the table starts, since starting it may already build lines.
void ChatMessageList::Show(std::vector<Engine::Ref<KelvoChatMessage>> messages) {
    Clear();
    m_Messages = std::move(messages);
    PreloadChatCharacters();
    if (!m_ChatPooledTable) return;
    m_ChatPooledTable->Initialize(
        static_cast<int>(m_Messages.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
        [this](int index) {
            // The size is asked by index, apart from any line, so it comes from the message
            // itself. An index out of range or a missing content rectangle gives a size of zero.
            if (index < 0 || index >= static_cast<int>(m_Messages.size()) || !m_ChatContent)
                return Engine::Vector2(0, 0);
            return Engine::Vector2(m_ChatContent->rect().width, m_Messages[static_cast<size_t>(index)]->GetY());
        });
    ScrollToEnd();
}

void ChatMessageList::PreloadChatCharacters() {
    if (!m_Localization) return;
    if (!m_Emoticons) {
        const auto sprites = Engine::InlineSprites::Named(m_EmoticonAsset);
        m_Emoticons = ChatMessageTool::CreateList(sprites.get());
    }
    std::string text = m_Localization->Localize("ID_AllianceChatYou");
    std::vector<std::string> news;
    for (const auto& message : m_Messages) {
        if (!m_PreloadedTexts.contains(message->text()))
            text += message->authorName() + ChatMessageTool::RemoveOwnedCharacters(message->text(), &*m_Emoticons);
        // News has no fixed text of its own: its wording is built here just as a line would show
        // it, so that its characters are known beforehand.
        if (message->isSystemMessage()) news.push_back(message->CreateSystemMessage(*m_Localization));
    }
    if (m_Names && !news.empty()) m_Names->Preload(news);
    // A failed font request is logged and goes no further, so the messages are still shown.
    try {
        // No list is passed because the emoticons were already taken out of the message texts
        // above.
        m_Localization->RequestSystemText(ChatMessageTool::PrepareTextForPreload({text}, nullptr));
    } catch (const std::exception& error) {
        Engine::Log::Error("During loading characters from system fonts this exception happened:\n{}", error.what());
    }
    for (const auto& message : m_Messages) m_PreloadedTexts.insert(message->text());
}

void ChatMessageList::ScrollToEnd() {
    if (!m_ScrollContentRectTransform || !m_ChatPooledTable) return;
    const float height = m_ChatPooledTable->rectTransform().size().y;
    // The content takes the table's height first, as the scroll position below is measured against
    // it.
    m_ScrollContentRectTransform->SetSizeDelta({m_ScrollContentRectTransform->sizeDelta().x, height});
    // A list that fits leaves its position alone; a longer one shows its newest lines.
    const float view = viewHeight();
    if (height <= view) return;
    // The offset is the part that does not fit: a table 1500 high in a view of 900 moves the
    // content by 600, which puts its last line at the lower edge.
    m_ScrollContentRectTransform->SetAnchoredPosition(
        {m_ScrollContentRectTransform->anchoredPosition().x, height - view});
    m_ChatPooledTable->ForceChangePosition();
}

// The caller has checked the content rectangle. Without a parent, or with one that has no
// rectangle, the height is 0 and ScrollToEnd moves by the table's whole height.
float ChatMessageList::viewHeight() const {
    // The scrolled content hangs in its view.
    const Engine::Transform* parent = m_ScrollContentRectTransform->transform().parent();
    const auto view = parent ? parent->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    return view ? view->rect().height : 0.0f;
}

Engine::Ref<Engine::GameObject> ChatMessageList::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Messages.size()) || !m_Pool || !m_ChatPooledTable) return {};
    Engine::Transform* parent = &m_ChatPooledTable->transform();
    // Without a choice made through UseRecords the alliance chat's line is rented. Either way it
    // is handled as a ChatRecord from here on.
    const auto line = m_Rent ? m_Rent(*m_Pool, parent) : m_Pool->Rent<AllianceChatRecord>(parent).As<ChatRecord>();
    if (!line) return {};
    const auto& message = m_Messages[static_cast<size_t>(index)];
    // Without a Chat to ask, each message counts as another player's.
    line->Initialize(message, m_Chat && m_Chat->IsOwnMessage(*message));
    return Engine::Ref<Engine::GameObject>(&line->gameObject());
}

void ChatMessageList::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<ChatRecord>(item);
}

void ChatMessageList::Clear() {
    // The table is emptied while the messages are still there, because its callbacks look them up
    // by index.
    if (m_ChatPooledTable) m_ChatPooledTable->MakeEmpty();
    m_Messages.clear();
}

void ChatMessageList::OnDisable() {
    Clear();
    Engine::Component::OnDisable();
}

}  // namespace Kelvo
