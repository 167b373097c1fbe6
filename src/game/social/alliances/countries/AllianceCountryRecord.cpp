/*
 * Shows one picker key as either a flag or the any-country text, never both.
 */
#include "game/social/alliances/countries/AllianceCountryRecord.h"

#include "game/social/alliances/model/AllianceCountryGui.h"

namespace Kelvo {

KELVO_REGISTER(AllianceCountryRecord);

void AllianceCountryRecord::Describe(Engine::Type<AllianceCountryRecord>& type) {
    // Only m_AnyText is declared in this class; the other three fields are inherited from the
    // picker record.
    type.Name("Kelvo::AllianceCountryRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &AllianceCountryRecord::m_Button)
        .Field("m_Highlight", &AllianceCountryRecord::m_Highlight)
        .Field("m_Texture", &AllianceCountryRecord::m_Texture)
        .Field("m_AnyText", &AllianceCountryRecord::m_AnyText);
}

void AllianceCountryRecord::ShowKey(const std::optional<std::string>& country) {
    // Both objects are switched on each call, so nothing of an earlier key stays visible. An empty
    // string still counts as a code and asks for its texture.
    m_AnyText->SetActive(!country);
    m_Texture->gameObject().SetActive(country.has_value());
    if (country) m_Texture->SetSprite(AllianceCountryGui::GetTexture(*country));
}

}  // namespace Kelvo
