#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class Button;
}

namespace Kelvo {

class CampaignManager;
class VipManager;

/// The header of the screens with the VIP chat: its chat button appears once the sixth campaign mission is won.
class HeaderChatWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderChatWidget>& type) {
        type.Name("Kelvo::HeaderChatWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_ChatButton", &HeaderChatWidget::m_ChatButton);
    }
    /// The campaign mission that opens the chat.
    static constexpr int kChatMission = 6;

    void Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<CampaignManager> campaignManager);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnVipChanged(int, int) { Initialize(); }
    void OnChatClicked();

    Engine::Ref<Engine::Button> m_ChatButton;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
};

}  // namespace Kelvo
