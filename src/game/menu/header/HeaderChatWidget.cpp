/*
 * Shows a chat button by campaign progress and answers its click with one of two dialogs by VIP
 * right. The click handler stays from FirstInitialize to OnDestroy, while the VIP events are
 * followed only between ConnectEvents and DisconnectEvents. Those events rerun Initialize, which
 * looks at the campaign alone.
 */
#include "game/menu/header/HeaderChatWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/social/chat/vip/VipChatDialog.h"
#include "game/social/chat/vip/VipChatExplainedDialog.h"

namespace Kelvo {

KELVO_REGISTER(HeaderChatWidget);

void HeaderChatWidget::Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<CampaignManager> campaignManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_VipManager = std::move(vipManager);
    m_CampaignManager = std::move(campaignManager);
    // Without a menu both references stay null, and a click then finds no dialog to show.
    if (!menu.value) return;
    m_ChatDialog = menu.value->Reference<VipChatDialog>();
    m_ExplainedDialog = menu.value->Reference<VipChatExplainedDialog>();
}

void HeaderChatWidget::FirstInitialize() {
    if (m_ChatButton) m_ChatButton->onClick.Add(this, &HeaderChatWidget::OnChatClicked);
}

void HeaderChatWidget::OnDestroy() {
    if (m_ChatButton) m_ChatButton->onClick.RemoveAll(this);
    GUIWidget::OnDestroy();
}

void HeaderChatWidget::Initialize() {
    if (!m_ChatButton) return;
    // Before the campaigns are created there is no mission to ask, so the empty reference keeps
    // the button hidden.
    const auto mission = m_CampaignManager->areCampaignsCreated() ? m_CampaignManager->GetCampaign(kChatMission)
                                                                  : Engine::Ref<CampaignMission>();
    m_ChatButton->gameObject().SetActive(mission && mission->finishedNormal());
}

void HeaderChatWidget::ConnectEvents() {
    m_VipManager->data()->VipLevelUp.Add(this, &HeaderChatWidget::OnVipChanged);
    m_VipManager->data()->DebugLevelChanged.Add(this, &HeaderChatWidget::OnVipChanged);
}

void HeaderChatWidget::DisconnectEvents() {
    m_VipManager->data()->VipLevelUp.Remove(this, &HeaderChatWidget::OnVipChanged);
    m_VipManager->data()->DebugLevelChanged.Remove(this, &HeaderChatWidget::OnVipChanged);
}

void HeaderChatWidget::OnChatClicked() {
    if (!m_GuiModule) return;
    // Read at the click and not stored, so a VIP level gained while the header is shown counts at
    // once.
    const bool granted = m_VipManager->data()->hasVipChat();
    const auto dialog =
        granted ? (m_ChatDialog ? m_ChatDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr)
                : (m_ExplainedDialog ? m_ExplainedDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr);
    if (dialog) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
