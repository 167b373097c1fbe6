#include "game/social/alliances/gui/AllianceRecordGui.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

using Alliances::Alliance;

KELVO_REGISTER(AllianceRecordGui);

void AllianceRecordGui::Describe(Engine::Type<AllianceRecordGui>& type) {
    type.Name("Kelvo::AllianceRecordGui")
        .Base<Engine::Component>()
        .Field("m_Emblem", &AllianceRecordGui::m_Emblem)
        .Field("m_Name", &AllianceRecordGui::m_Name)
        .Field("m_Members", &AllianceRecordGui::m_Members)
        .Field("m_Power", &AllianceRecordGui::m_Power)
        .Field("m_JoinButton", &AllianceRecordGui::m_JoinButton)
        .Field("m_OpenButton", &AllianceRecordGui::m_OpenButton);
}

void AllianceRecordGui::Awake() {
    // Read at tap time: the record is bound again for each search.
    if (m_JoinButton)
        m_JoinButton->onClick.Add(this, [this] {
            if (m_Joined && m_Alliance) m_Joined(m_Alliance);
        });
    if (m_OpenButton)
        m_OpenButton->onClick.Add(this, [this] {
            if (m_Opened && m_Alliance) m_Opened(m_Alliance);
        });
}

void AllianceRecordGui::Bind(Engine::Ref<Alliance> alliance, Joined joined, Joined opened) {
    m_Alliance = std::move(alliance);
    m_Joined = std::move(joined);
    m_Opened = std::move(opened);
    if (m_Emblem) m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(m_Alliance->icon()));
    m_Name->SetText(m_Alliance->nameWithTag());
    m_Members->SetText(std::to_string(m_Alliance->memberCount()) + "/" + std::to_string(m_Alliance->maxMembers()));
    m_Power->SetText(std::to_string(m_Alliance->requiredPower()));
}

}  // namespace Kelvo
