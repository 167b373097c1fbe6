/*
 * Answers the two gates by asking the managers afresh at each call.
 */
#include "game/menu/badges/ShopBadgeGates.h"

#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

bool ShopBadgeGates::tutorialsComplete() const { return !m_Tutorials || m_Tutorials->allTutorialsComplete(); }

// The lock is a pointer to a member function, called on the held manager. It tells whether the tab
// is closed, hence the negation.
bool ShopBadgeGates::TabOpen(TabLock locked) const { return !m_Locks || !((*m_Locks).*locked)(); }

}  // namespace Kelvo
