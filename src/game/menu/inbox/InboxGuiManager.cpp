/*
 * Connects inbox messages to the dialogs that show them. A message is first matched to a dialog,
 * with its subject left in the dialog cache, then marked read through the inbox, and only then
 * shown. Claimed rewards take a similar path: they go to the reward manager before the reward
 * dialog opens. The dialog references come from an optional menu, so each use allows for a missing
 * one.
 */
#include "game/menu/inbox/InboxGuiManager.h"

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/inbox/InboxMessageDialog.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(InboxGuiManager);

void InboxGuiManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<DialogCache> dialogCache,
                                Engine::Ref<InboxManager> inboxManager, Engine::Ref<RewardManagerGui> rewardManagerGui,
                                Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache);
    m_InboxManager = std::move(inboxManager);
    m_RewardManagerGui = std::move(rewardManagerGui);
    m_Localization = std::move(localization);
    // Without a menu the dialog references stay null, PrepareDialog returns null for every message
    // and OpenMessage logs an error.
    if (!menu.value) return;
    m_MessageDialog = menu.value->Reference<InboxMessageDialog>();
    m_NewHeroDialog = menu.value->Reference<NewHeroDialog>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
}

Engine::Ref<ClientMessage> InboxGuiManager::importantMessage() const { return m_InboxManager->importantMessage(); }

Engine::Ref<Tarnwick::Core::GUIDialog> InboxGuiManager::PrepareDialog(const Engine::Ref<ClientMessage>& message) {
    if (!message) return {};
    // Tested before the general case, because a new-hero message is also a ClientMessage and would
    // otherwise land in the message dialog.
    if (const auto newHero = message.As<NewHeroClientMessage>()) {
        m_DialogCache->SetNewHero(newHero->newHero());
        const auto dialog = m_NewHeroDialog ? m_NewHeroDialog->Value() : Engine::Ref<NewHeroDialog>();
        return dialog.As<Tarnwick::Core::GUIDialog>();
    }
    // Only the id is cached here, not the message object.
    m_DialogCache->SetMessageIdToShow(message->messageId());
    const auto dialog = m_MessageDialog ? m_MessageDialog->Value() : Engine::Ref<InboxMessageDialog>();
    return dialog.As<Tarnwick::Core::GUIDialog>();
}

void InboxGuiManager::OpenMessage(const Engine::Ref<ClientMessage>& message) {
    const auto dialog = PrepareDialog(message);
    // Covers both a null message and a missing dialog. Returning before MessageOpened keeps a
    // message that could not be shown unread.
    if (!dialog) {
        Engine::Log::Error("InboxGuiManager no dialog shows message {}", message ? message->messageId() : "null");
        return;
    }
    // For an unread message this raises the inbox's MessagesChanged before the dialog is shown, so
    // listeners already see it as read.
    message->MessageOpened();
    m_GuiModule->ShowDialog(dialog);
}

void InboxGuiManager::ShowClaimedRewards(std::vector<Engine::Ref<GameReward>> rewards) {
    // ClaimAllRewards returns an empty list when there was nothing to claim, and no dialog should
    // open for that.
    if (rewards.empty()) return;
    // The list is moved into the reward manager, so it must not be read again below.
    m_RewardManagerGui->SetRewards(std::move(rewards), m_Localization->Localize("ID_Rewards"));
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : Engine::Ref<RewardDialog>();
    if (dialog) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

std::string InboxGuiManager::FromLine(const ClientMessage& message) const {
    const std::string& sender = message.source();
    return m_Localization->LocalizeFormat("ID_FromX", {sender.empty() ? ClientMessage::DEFAULT_SOURCE : sender});
}

void InboxGuiManager::RequestCharacters(std::string_view text) const {
    try {
        // An empty text makes no request.
        if (!text.empty()) m_Localization->RequestSystemText(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("During loading characters from system fonts this exception happened:\n{}", error.what());
    }
}

}  // namespace Kelvo
