#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/social/alliances/model/AllianceRankGui.h"

namespace Kelvo {

using Alliances::AllianceRank;
using Alliances::KelvoAlliancePlayerDetailDataRaw;

KELVO_REGISTER(AllianceMemberGuiRecord);

void AllianceMemberGuiRecord::Describe(Engine::Type<AllianceMemberGuiRecord>& type) {
    type.Name("Kelvo::AllianceMemberGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Name", &AllianceMemberGuiRecord::m_Name)
        .Field("m_Level", &AllianceMemberGuiRecord::m_Level)
        .Field("m_Rank", &AllianceMemberGuiRecord::m_Rank)
        .Field("m_Power", &AllianceMemberGuiRecord::m_Power)
        .Field("m_PowerIcon", &AllianceMemberGuiRecord::m_PowerIcon);
}

void AllianceMemberGuiRecord::Bind(const KelvoAlliancePlayerDetailDataRaw& member, bool isPlayer,
                                   const Tarnwick::Core::LocalizationModule& localization) {
    const auto& record = member.alliancePlayerData;
    m_Name->SetText(isPlayer ? localization.Localize("ID_AllianceChatYou")
                    : record ? record->playerName
                             : std::string());
    // The record holds the level 0-based.
    m_Level->SetText(record ? std::to_string(record->playerLevelIndex + 1) : std::string());
    const bool hasPower = member.totalPower > 0;
    m_Power->gameObject().SetActive(hasPower);
    m_PowerIcon->SetActive(hasPower);
    m_Power->SetText(std::to_string(member.totalPower));
    const auto look = AllianceRankGui::GetDefinition(static_cast<AllianceRank>(record ? record->rank : 0));
    m_Rank->SetText(look
                        ? "<color=" + look->colorString + ">" + localization.Localize(look->localizationId) + "</color>"
                        : std::string());
}

}  // namespace Kelvo
