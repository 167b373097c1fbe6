/*
 * Shows one alliance emblem as a picture, looked up by its number.
 */
#include "game/social/alliances/emblems/AllianceEmblemRecord.h"

#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEmblemRecord);

void AllianceEmblemRecord::Describe(Engine::Type<AllianceEmblemRecord>& type) {
    type.Name("Kelvo::AllianceEmblemRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &AllianceEmblemRecord::m_Button)
        .Field("m_Highlight", &AllianceEmblemRecord::m_Highlight)
        .Field("m_Texture", &AllianceEmblemRecord::m_Texture);
}

// The sprite is looked up anew on each call and replaces the one before, so the same record can be
// given another emblem number later.
void AllianceEmblemRecord::ShowKey(const int32_t& emblem) {
    m_Texture->SetSprite(AllianceEmblemGui::GetTexture(emblem));
}

}  // namespace Kelvo
