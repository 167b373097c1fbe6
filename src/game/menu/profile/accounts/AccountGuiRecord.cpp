/*
 * Fills one account row. The look component draws the profile first, then the guest warning is
 * switched on or off and set behind the name just drawn, and the active label follows the caller's
 * flag.
 */
#include "game/menu/profile/accounts/AccountGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/server/accounts/FirebaseAccount.h"
#include "game/menu/profile/accounts/AccountLook.h"

namespace Kelvo {

KELVO_REGISTER(AccountGuiRecord);

void AccountGuiRecord::Describe(Engine::Type<AccountGuiRecord>& type) {
    type.Name("Kelvo::AccountGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Look", &AccountGuiRecord::m_Look)
        .Field("m_UnprotectedText", &AccountGuiRecord::m_UnprotectedText)
        .Field("m_ActiveText", &AccountGuiRecord::m_ActiveText);
}

void AccountGuiRecord::Initialize(const Tarnwick::Core::FirebaseAccount& account, bool isActiveAccount) {
    if (m_Look) m_Look->Show(account);
    const bool guest = account.isGuestAccount();
    if (m_UnprotectedText) {
        m_UnprotectedText->gameObject().SetActive(guest);
        if (guest) PlaceWarning();
    }
    if (m_ActiveText) m_ActiveText->SetActive(isActiveAccount);
}

// Runs only once Initialize has found m_UnprotectedText set. Without a name text to follow, the
// warning keeps the place it has.
void AccountGuiRecord::PlaceWarning() {
    const auto& name = m_Look ? m_Look->nameText() : Engine::Ref<Engine::Text>();
    if (!name) return;
    auto& nameRect = name->rectTransform();
    // The width is measured from the name already shown, so the look must be filled first. A name
    // at x 100 that prefers 240 puts the warning at 240 + 20 + 100 = 360.
    const float x = Engine::LayoutUtility::GetPreferredSize(nameRect, 0) + kWarningGap + nameRect.anchoredPosition().x;
    m_UnprotectedText->SetAnchoredPosition({x, nameRect.anchoredPosition().y});
}

}  // namespace Kelvo
