/*
 * Registers the country picker and describes the fields it inherits from the picker template,
 * whose Choose carries out a selection; the header adds only the row names and SelectCountry.
 */
#include "game/social/alliances/countries/AllianceSelectCountryDialog.h"

namespace Kelvo {

KELVO_REGISTER(AllianceSelectCountryDialog);

void AllianceSelectCountryDialog::Describe(Engine::Type<AllianceSelectCountryDialog>& type) {
    type.Name("Kelvo::AllianceSelectCountryDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Grid", &AllianceSelectCountryDialog::m_Grid)
        .Field("m_RecordTemplate", &AllianceSelectCountryDialog::m_RecordTemplate)
        .Field("m_CloseButton", &AllianceSelectCountryDialog::m_CloseButton);
}

}  // namespace Kelvo
