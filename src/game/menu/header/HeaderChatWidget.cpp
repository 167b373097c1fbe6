#include "game/menu/header/HeaderChatWidget.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderChatWidget);

void HeaderChatWidget::Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<CampaignManager> campaignManager) {
    m_VipManager = std::move(vipManager);
    m_CampaignManager = std::move(campaignManager);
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
    // TODO(chat): the VIP chat when the VIP level grants it, else the dialog that explains it.
    Engine::Log::Info("The VIP chat is not available yet ({})",
                      m_VipManager->data()->hasVipChat() ? "granted" : "explained");
}

}  // namespace Kelvo
