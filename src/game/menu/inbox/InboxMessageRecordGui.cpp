/*
 * Draws one message as a row of the inbox list and opens that message when tapped. Rows are
 * pooled, so `Initialize` runs again on the same object for other messages and must set every
 * visible part anew, while the click handler is added just once.
 */
#include "game/menu/inbox/InboxMessageRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxGuiManager.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(InboxMessageRecordGui);

void InboxMessageRecordGui::Describe(Engine::Type<InboxMessageRecordGui>& type) {
    using T = InboxMessageRecordGui;
    type.Name("Kelvo::InboxMessageRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &T::m_CanvasGroup)
        .Field("m_Button", &T::m_Button)
        .Field("m_Notification", &T::m_Notification)
        .Field("m_DateText", &T::m_DateText)
        .Field("m_MessageIcon", &T::m_MessageIcon)
        .Field("m_TitleText", &T::m_TitleText)
        .Field("m_ShortDescriptionText", &T::m_ShortDescriptionText)
        .Field("m_SourceText", &T::m_SourceText)
        .Field("m_NewTag", &T::m_NewTag)
        .Field("m_ImportantTag", &T::m_ImportantTag);
}

// A null message leaves the widgets as they were, and a tap on the row then does nothing.
void InboxMessageRecordGui::Initialize(Engine::Ref<ClientMessage> message) {
    m_Message = std::move(message);
    if (!m_Message) return;
    const auto& shown = *m_Message;
    const Engine::Color accent = shown.isImportant() ? KelvoColors::gold() : KelvoColors::azure();
    // A read message stays lit while its rewards wait.
    const bool settled = shown.wasSeen() && (shown.rewards().empty() || shown.areRewardsClaimed());
    // Only a settled row is dimmed: unread gives 1, read with rewards still to claim gives 1, read
    // with rewards claimed or none gives 0.5.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(settled ? 0.5f : 1.f);
    if (m_Notification) m_Notification->SetActive(shown.hasNotification());
    if (m_DateText) m_DateText->SetText(Tarnwick::Core::NumberFormatting::FormatDate(shown.receiveTimestamp()));
    if (m_MessageIcon) m_MessageIcon->SetColor(shown.wasSeen() ? KelvoColors::white() : accent);
    if (m_TitleText) {
        m_TitleText->SetText(shown.title());
        m_TitleText->SetColor(accent);
    }
    if (m_ShortDescriptionText) m_ShortDescriptionText->SetText(shown.shortMessage());
    if (m_SourceText) m_SourceText->SetText(m_InboxGuiManager->FromLine(shown));
    if (m_NewTag) {
        m_NewTag->gameObject().SetActive(!shown.wasSeen());
        // Only x moves, to -188 beside the important tag or -32 alone; y keeps the layout's value.
        m_NewTag->SetAnchoredPosition(
            {shown.isImportant() ? kNewTagBesideImportant : kNewTagAlone, m_NewTag->anchoredPosition().y});
    }
    if (m_ImportantTag) m_ImportantTag->SetActive(shown.isImportant());
    // The flag outlives reuse of the row. Without it each new message would add another handler,
    // and one tap would open the message several times.
    if (m_Button && !m_ButtonInitialized) {
        m_Button->onClick.Add(this, &InboxMessageRecordGui::OnClick);
        m_ButtonInitialized = true;
    }
}

// Reads `m_Message` at the time of the tap, so a reused row opens the message it shows now.
void InboxMessageRecordGui::OnClick() {
    if (m_Message) m_InboxGuiManager->OpenMessage(m_Message);
}

void InboxMessageRecordGui::OnDestroy() {
    if (m_Button && m_ButtonInitialized) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
