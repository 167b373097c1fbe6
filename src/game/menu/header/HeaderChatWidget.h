#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class Button;
}
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class VipChatDialog;
class VipChatExplainedDialog;
class VipManager;

/// The header of the screens with the VIP chat: its chat button appears once the sixth campaign mission is won, and
/// opens the VIP chat while the VIP level grants it, else what the VIP chat is.
class HeaderChatWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderChatWidget>& type) {
        type.Name("Kelvo::HeaderChatWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_ChatButton", &HeaderChatWidget::m_ChatButton);
    }
    /// The campaign mission that opens the chat.
    static constexpr int kChatMission = 6;

    void Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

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
    Engine::Ref<Tarnwick::Core::GUIReference<VipChatDialog>> m_ChatDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<VipChatExplainedDialog>> m_ExplainedDialog;
};

}  // namespace Kelvo
