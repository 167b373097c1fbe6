/*
 * Passes an account on to the record's look, and does nothing when no look is set.
 */
#include "game/menu/profile/accounts/ChooseAccountRecord.h"

#include "game/menu/profile/accounts/AccountLook.h"

namespace Kelvo {

KELVO_REGISTER(ChooseAccountRecord);

void ChooseAccountRecord::Initialize(const Tarnwick::Core::FirebaseAccount& account) {
    if (m_Look) m_Look->Show(account);
}

}  // namespace Kelvo
