#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GrowthFundsManager;
class TutorialManager;

/// The current growth fund has news: it was never opened, or a tier was reached since it was last seen (a bought
/// fund: a tier waits to be claimed).
class GrowthFundGuiNotification final : public CountedGuiNotification {
public:
    GrowthFundGuiNotification(Engine::Ref<GrowthFundsManager> growthFunds, Engine::Ref<TutorialManager> tutorials,
                              Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<GrowthFundsManager> m_GrowthFunds;
    Engine::Ref<TutorialManager> m_Tutorials;
};

}  // namespace Kelvo
