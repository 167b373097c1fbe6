/*
 * Registers the alliance notices and has their shared base show its picture once the requirement
 * dialog has initialized itself.
 */
#include "game/social/alliances/dialogs/AllianceIconDialog.h"

#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/social/alliances/dialogs/AllianceInsufficientRightsDialog.h"

namespace Kelvo {

KELVO_REGISTER(AllianceIconDialog);
KELVO_REGISTER(AllianceTooManyOfficersDialog);
KELVO_REGISTER(AllianceTooManyDeputiesDialog);
KELVO_REGISTER(AllianceInputErrorDialog);
// Registered here although the class has its own source file, which carries no registration.
KELVO_REGISTER(AllianceInsufficientRightsDialog);

void AllianceIconDialog::Describe(Engine::Type<AllianceIconDialog>& type) {
    type.Name("Kelvo::AllianceIconDialog")
        .Base<RequirementDialog>()
        .Field("m_IconName", &AllianceIconDialog::m_IconName);
}

void AllianceIconDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowIcon(m_IconName);
}

}  // namespace Kelvo
