/*
 * Declares the badge source for the alien gift, which turns the gift's state, the tutorials and
 * the offers lock into a count of 0 or 1 and passes on the gift's state changes.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class AlienGiftManager;
class LockedGuiManager;
class TutorialManager;

/// The alien gift can be opened, once the tutorials are over and the offers are open.
class AlienGiftGuiNotification final : public CountedGuiNotification {
public:
    AlienGiftGuiNotification(Engine::Ref<AlienGiftManager> gifts, Engine::Ref<TutorialManager> tutorials,
                             Engine::Ref<LockedGuiManager> locks, Engine::Weak<GuiNotificationManager> manager)
        : CountedGuiNotification(std::move(manager)),
          m_Gifts(std::move(gifts)),
          m_Tutorials(std::move(tutorials)),
          m_Locks(std::move(locks)) {}
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<AlienGiftManager> m_Gifts;
    Engine::Ref<TutorialManager> m_Tutorials;
    Engine::Ref<LockedGuiManager> m_Locks;
    // Set while StateChanged is followed, so that ConnectEvents and Dispose stay paired even when
    // either is called twice.
    bool m_Connected = false;
};

}  // namespace Kelvo
