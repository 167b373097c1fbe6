/*
 * Lists the inbox messages in a pooled, scrolling grid under a line that counts the unread ones
 * and offers to claim all rewards. `Initialize` takes a sorted copy of the messages from the inbox
 * manager, and the grid asks for rows by index into that copy. When the manager raises
 * `MessagesChanged`, the tab either refreshes the rows in view or rebuilds the grid, depending on
 * whether the number of messages changed. Disabling the tab empties the grid and drops the copy.
 */
#include "game/menu/inbox/InboxTab.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxGuiManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/inbox/InboxMessageRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(InboxTab);

void InboxTab::Describe(Engine::Type<InboxTab>& type) {
    using T = InboxTab;
    type.Name("Kelvo::InboxTab")
        .Base<Tarnwick::Core::GUIDialogTab>()
        .Field("m_InboxIcon", &T::m_InboxIcon)
        .Field("m_InboxText", &T::m_InboxText)
        .Field("m_ClaimAllButton", &T::m_ClaimAllButton)
        .Field("m_AllRewardsClaimed", &T::m_AllRewardsClaimed)
        .Field("m_PooledGrid", &T::m_PooledGrid)
        .Field("m_YouHaveNoMessagesText", &T::m_YouHaveNoMessagesText);
}

void InboxTab::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                         Engine::Ref<InboxManager> inboxManager, Engine::Ref<InboxGuiManager> inboxGuiManager) {
    m_Pool = std::move(pool.value);
    m_InboxManager = std::move(inboxManager);
    m_InboxGuiManager = std::move(inboxGuiManager);
}

void InboxTab::FirstInitialize() {
    if (m_ClaimAllButton) m_ClaimAllButton->onClick.Add(this, &InboxTab::OnClaimAll);
    m_PreloadedTexts.clear();
}

// Also serves as the full rebuild for `OnMessagesChanged`. The list has to be set before
// `PreloadCharacters` and the grid, which both read it.
void InboxTab::Initialize() {
    FillTopLine();
    m_Messages = m_InboxManager->messages();
    PreloadCharacters();
    if (!m_PooledGrid) return;
    // Emptied before the check for no messages, so that old rows also go when the new list is
    // empty.
    m_PooledGrid->MakeEmpty();
    if (m_YouHaveNoMessagesText) m_YouHaveNoMessagesText->SetActive(m_Messages->empty());
    if (m_Messages->empty()) return;
    m_PooledGrid->Initialize(
        static_cast<int>(m_Messages->size()), [this](int index) { return RentRow(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseRow(item); });
}

// The claim button and the all-claimed sign exclude each other; the sign therefore also shows when
// no message ever had a reward. One unread message has its own text, apart from the counted form
// used from 2 up.
void InboxTab::FillTopLine() {
    const int unread = m_InboxManager->newMessages();
    const bool toClaim = m_InboxManager->anyRewardToClaim();
    const float alpha = unread < 1 ? 0.5f : 1.f;
    if (m_InboxIcon) m_InboxIcon->SetAlpha(alpha);
    if (m_InboxText) {
        m_InboxText->SetAlpha(alpha);
        m_InboxText->SetText(
            unread < 1 ? localization->Localize("ID_NoNewMessages")
            : unread == 1
                ? localization->Localize("ID_OneNewMessage")
                : localization->LocalizeFormat("ID_XNewMessages", {Tarnwick::Core::NumberFormatting::Format(unread)}));
    }
    if (m_ClaimAllButton) m_ClaimAllButton->gameObject().SetActive(toClaim);
    if (m_AllRewardsClaimed) m_AllRewardsClaimed->SetActive(!toClaim);
}

void InboxTab::PreloadCharacters() {
    // Senders and titles may be in any script; only texts not asked for before go to the system fonts.
    std::string text = localization->LocalizeFormat("ID_FromX", {std::string()});
    for (const auto& message : *m_Messages)
        for (const std::string* part : {&message->source(), &message->title(), &message->shortMessage()})
            if (!m_PreloadedTexts.contains(*part)) text += *part;
    m_InboxGuiManager->RequestCharacters(text);
    // The texts are noted only after the request, so a sender with two new messages is requested
    // twice in the first pass and not at all in the next. The set keeps growing until
    // `FirstInitialize` clears it.
    for (const auto& message : *m_Messages)
        for (const std::string* part :
             {&message->source(), &message->title(), &message->shortMessage(), &message->longMessage()})
            m_PreloadedTexts.insert(*part);
}

void InboxTab::ConnectEvents() { m_InboxManager->MessagesChanged.Add(this, &InboxTab::OnMessagesChanged); }

void InboxTab::DisconnectEvents() { m_InboxManager->MessagesChanged.Remove(this, &InboxTab::OnMessagesChanged); }

// With 5 messages before and 5 now, only the rows in view are redrawn and the grid is not rebuilt;
// with 6 it is rebuilt, since its row count is fixed in `Initialize`. The new list is stored
// before the rows are redrawn, so rows scrolled into view later take their message from it too.
void InboxTab::OnMessagesChanged() {
    auto fresh = m_InboxManager->messages();
    if (!m_Messages || fresh.size() != m_Messages->size() || !m_PooledGrid) {
        Initialize();
        return;
    }
    // The same number of rows: those in view take the message now at their place, and the grid stays.
    m_Messages = std::move(fresh);
    PreloadCharacters();
    for (const auto& [index, row] : m_PooledGrid->GetActiveRecords<InboxMessageRecordGui>())
        if (index >= 0 && index < static_cast<int>(m_Messages->size()))
            row->Initialize((*m_Messages)[static_cast<size_t>(index)]);
    FillTopLine();
}

// The claim runs first and its result is what gets shown. The tab does not redraw here but relies
// on `MessagesChanged` for that.
void InboxTab::OnClaimAll() { m_InboxGuiManager->ShowClaimedRewards(m_InboxManager->ClaimAllRewards()); }

// An empty reference tells the grid that no row could be made, be it for a bad index, a dropped
// list or a missing pool.
Engine::Ref<Engine::GameObject> InboxTab::RentRow(int index) {
    if (!m_Messages || index < 0 || index >= static_cast<int>(m_Messages->size()) || !m_Pool || !m_PooledGrid)
        return {};
    auto row = m_Pool->Rent<InboxMessageRecordGui>(&m_PooledGrid->transform());
    if (!row) return {};
    row->transform().SetLocalScale({1, 1, 1});
    row->Initialize((*m_Messages)[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&row->gameObject());
}

void InboxTab::ReleaseRow(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<InboxMessageRecordGui>(item);
}

void InboxTab::OnDisable() {
    GUIDialogTab::OnDisable();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // With the list gone, `RentRow` gives nothing, and a later `MessagesChanged` takes the path of
    // the full rebuild.
    m_Messages.reset();
}

void InboxTab::OnDestroy() {
    if (m_ClaimAllButton) m_ClaimAllButton->onClick.RemoveAll(this);
    // Removes whatever is still connected, in case the tab is destroyed without
    // `DisconnectEvents`.
    if (m_InboxManager) m_InboxManager->MessagesChanged.RemoveAll(this);
}

}  // namespace Kelvo
