#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class LockedGuiManager;
class TutorialManager;

/// What keeps the tasks' badges off: the tutorials still running, and the campaign missions that open the
/// calendars' and the operations' badges not yet won. A gate whose manager is missing stands open.
class TaskBadgeGates {
public:
    TaskBadgeGates(Engine::Ref<TutorialManager> tutorials, Engine::Ref<LockedGuiManager> locks)
        : m_Tutorials(std::move(tutorials)), m_Locks(std::move(locks)) {}

    bool tutorialsComplete() const;
    bool calendarBadgesOpen() const;
    bool operationBadgesOpen() const;

private:
    Engine::Ref<TutorialManager> m_Tutorials;
    Engine::Ref<LockedGuiManager> m_Locks;
};

}  // namespace Kelvo
