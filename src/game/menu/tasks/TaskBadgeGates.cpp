/*
 * Opens a badge only when the tutorials are complete and the lock manager does not hold that badge
 * locked; a null manager blocks nothing.
 */
#include "game/menu/tasks/TaskBadgeGates.h"

#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

bool TaskBadgeGates::tutorialsComplete() const { return !m_Tutorials || m_Tutorials->allTutorialsComplete(); }

bool TaskBadgeGates::calendarBadgesOpen() const {
    return tutorialsComplete() && (!m_Locks || !m_Locks->areCalendarBadgesLocked());
}

bool TaskBadgeGates::operationBadgesOpen() const {
    return tutorialsComplete() && (!m_Locks || !m_Locks->areOperationBagesLocked());
}

}  // namespace Kelvo
