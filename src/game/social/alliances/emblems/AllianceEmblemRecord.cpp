#include "game/social/alliances/emblems/AllianceEmblemRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

void AllianceEmblemRecord::Initialize(int32_t emblem, int32_t currentEmblem, Select selectEmblem) {
    m_Emblem = emblem;
    m_SelectEmblem = std::move(selectEmblem);
    m_Texture->SetSprite(AllianceEmblemGui::GetTexture(emblem));
    m_Highlight->SetActive(emblem == currentEmblem);
    if (m_Connected) return;
    // Read at tap time: the record is initialised again whenever the choice moves.
    m_Button->onClick.Add(this, [this] {
        if (auto select = m_SelectEmblem) select(m_Emblem);
    });
    m_Connected = true;
}

void AllianceEmblemRecord::BeforeHide() {
    m_SelectEmblem = nullptr;
    if (std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
}

void AllianceEmblemRecord::OnDestroy() {
    BeforeHide();
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
