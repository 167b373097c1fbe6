/*
 * Describes the emblem picker to the engine and ties three named parts to their members, which the
 * dialog inherits from its picker base and doesn't declare itself.
 */
#include "game/social/alliances/emblems/AllianceSelectEmblemDialog.h"

namespace Kelvo {

KELVO_REGISTER(AllianceSelectEmblemDialog);

void AllianceSelectEmblemDialog::Describe(Engine::Type<AllianceSelectEmblemDialog>& type) {
    type.Name("Kelvo::AllianceSelectEmblemDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Grid", &AllianceSelectEmblemDialog::m_Grid)
        .Field("m_RecordTemplate", &AllianceSelectEmblemDialog::m_RecordTemplate)
        .Field("m_CloseButton", &AllianceSelectEmblemDialog::m_CloseButton);
}

}  // namespace Kelvo
