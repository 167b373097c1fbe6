/*
 * Shows an alliance's figures on a record and passes taps on its two buttons to callbacks. Awake
 * connects the buttons once, while Bind may run many times and swaps the alliance and the
 * callbacks those handlers read. The join label and button text are set apart from that, through
 * ShowJoinType.
 */
#include "game/social/alliances/gui/AllianceRecordGui.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

using Alliances::Alliance;
using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceRecordGui);

void AllianceRecordGui::Describe(Engine::Type<AllianceRecordGui>& type) {
    type.Name("Kelvo::AllianceRecordGui")
        .Base<Engine::Component>()
        .Field("m_Emblem", &AllianceRecordGui::m_Emblem)
        .Field("m_Name", &AllianceRecordGui::m_Name)
        .Field("m_Members", &AllianceRecordGui::m_Members)
        .Field("m_Power", &AllianceRecordGui::m_Power)
        .Field("m_Country", &AllianceRecordGui::m_Country)
        .Field("m_Level", &AllianceRecordGui::m_Level)
        .Field("m_JoinType", &AllianceRecordGui::m_JoinType)
        .Field("m_Description", &AllianceRecordGui::m_Description)
        .Field("m_JoinButton", &AllianceRecordGui::m_JoinButton)
        .Field("m_JoinButtonText", &AllianceRecordGui::m_JoinButtonText)
        .Field("m_OpenButton", &AllianceRecordGui::m_OpenButton);
}

// The handlers check the callback as well as the alliance, so a record bound without a join or
// open callback ignores that tap.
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

// Needs a non-null alliance, as it is read without a check. The name and power texts must exist
// too; the emblem, members, country, level and description parts are optional, so layouts may
// leave them out.
void AllianceRecordGui::Bind(Engine::Ref<Alliance> alliance, Joined joined, Joined opened) {
    m_Alliance = std::move(alliance);
    m_Joined = std::move(joined);
    m_Opened = std::move(opened);
    if (m_Emblem) m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(m_Alliance->icon()));
    m_Name->SetText(m_Alliance->nameWithTag());
    if (m_Members) ShowMembers();
    m_Power->SetText(NumberFormatting::Format(m_Alliance->alliancePower()));
    if (m_Country) {
        // A country without a definition gives an empty sprite name, rather than skipping the call
        // and keeping the sprite of the alliance bound before.
        const auto country = AllianceCountryGui::GetDefinition(m_Alliance->country());
        m_Country->SetSprite(country ? country->countryTexture : std::string());
    }
    if (m_Level) {
        // An alliance without a current level counts as level 1.
        const auto level = m_Alliance->currentLevel();
        m_Level->SetText(NumberFormatting::Format(level ? level->number : 1));
    }
    if (m_Description) m_Description->SetText(m_Alliance->recruitMessage());
}

// Called by Bind only when the record has a members text, which is used here unchecked.
void AllianceRecordGui::ShowMembers() {
    const std::string count = NumberFormatting::Format(m_Alliance->memberCount());
    const std::string room = NumberFormatting::Format(m_Alliance->maxMembers());
    // At or above the maximum counts as full: 50 of 50 gets a red count, 49 of 50 stays plain. The
    // colour wraps the count alone, so the slash and the maximum keep the text's own colour.
    const bool full = m_Alliance->memberCount() >= m_Alliance->maxMembers();
    m_Members->SetText(full ? "<color=" + KelvoColors::redString() + ">" + count + "</color>/" + room
                            : count + "/" + room);
}

// Bind does not touch these texts, so a record bound to another alliance keeps the old ones until
// this is called again. The button text is set before the check of the label, so a record without
// a join label still gets it.
void AllianceRecordGui::ShowJoinType(bool joinsAtOnce, const std::string& label, const std::string& button) {
    if (m_JoinButtonText) m_JoinButtonText->SetText(button);
    if (!m_JoinType) return;
    m_JoinType->SetText(label);
    m_JoinType->SetColor(joinsAtOnce ? KelvoColors::greenJoinType() : KelvoColors::redJoinType());
}

}  // namespace Kelvo
