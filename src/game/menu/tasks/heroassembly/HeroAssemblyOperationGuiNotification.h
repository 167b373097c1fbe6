#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class HeroAssemblyOperationManager;
class TutorialManager;

/// The hero-assembly operation's news: not seen yet, a full gauge to claim, or the hero to choose.
class HeroAssemblyOperationGuiNotification final : public CountedGuiNotification {
public:
    HeroAssemblyOperationGuiNotification(Engine::Ref<HeroAssemblyOperationManager> manager,
                                         Engine::Ref<TutorialManager> tutorials,
                                         Engine::Weak<GuiNotificationManager> notifications)
        : CountedGuiNotification(std::move(notifications)),
          m_Manager(std::move(manager)),
          m_Tutorials(std::move(tutorials)) {}
    bool HasNotifications() const override;
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    template <class F>
    void EachEvent(F follow);

    Engine::Ref<HeroAssemblyOperationManager> m_Manager;
    Engine::Ref<TutorialManager> m_Tutorials;
    bool m_Connected = false;
};

}  // namespace Kelvo
