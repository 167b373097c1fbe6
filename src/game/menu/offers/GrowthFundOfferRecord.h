#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class GrowthFundDialog;
class GrowthFundsManager;
class GuiNotification;
class GuiNotificationManager;
class Sunburst;

/// The growth fund's place in the shop's offers tab: its sacks, the no-ads banner and a badge while it has news; a
/// touch opens the growth fund dialog.
class GrowthFundOfferRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<GrowthFundOfferRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<GrowthFundDialog>> dialog);

    void Initialize();
    void BeforeHide();

private:
    void OnDestroy() override;
    void UpdateNotification(Engine::Ref<GuiNotification> notification);
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<Sunburst> m_Sunburst;
    std::vector<Engine::Ref<Engine::Image>> m_SackIcons;

    Engine::Ref<GrowthFundsManager> m_GrowthFundsManager;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GrowthFundDialog> m_Dialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
