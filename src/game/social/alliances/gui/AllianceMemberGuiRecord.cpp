#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

using Alliances::IAlliancePlayer;

KELVO_REGISTER(AllianceMemberGuiRecord);

void AllianceMemberGuiRecord::Describe(Engine::Type<AllianceMemberGuiRecord>& type) {
    type.Name("Kelvo::AllianceMemberGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Name", &AllianceMemberGuiRecord::m_Name)
        .Field("m_Level", &AllianceMemberGuiRecord::m_Level)
        .Field("m_Rank", &AllianceMemberGuiRecord::m_Rank)
        .Field("m_Power", &AllianceMemberGuiRecord::m_Power)
        .Field("m_PowerIcon", &AllianceMemberGuiRecord::m_PowerIcon)
        .Field("m_Button", &AllianceMemberGuiRecord::m_Button);
}

void AllianceMemberGuiRecord::Bind(Engine::Ref<IAlliancePlayer> member,
                                   const Tarnwick::Core::LocalizationModule& localization, Click click) {
    m_Member = std::move(member);
    m_Click = std::move(click);
    m_Name->SetText(m_Member->isCurrentPlayer() ? localization.Localize("ID_AllianceChatYou") : m_Member->name());
    m_Level->SetText(std::to_string(m_Member->playerLevel()));
    const bool hasPower = m_Member->power() > 0;
    m_Power->gameObject().SetActive(hasPower);
    m_PowerIcon->SetActive(hasPower);
    m_Power->SetText(Tarnwick::Core::NumberFormatting::Format(m_Member->power()));
    const auto look = AllianceRankGui::GetDefinition(m_Member->rank());
    m_Rank->SetText(look
                        ? "<color=" + look->colorString + ">" + localization.Localize(look->localizationId) + "</color>"
                        : std::string());
    if (m_Connected || !m_Button) return;
    m_Button->onClick.Add(this, &AllianceMemberGuiRecord::OnClick);
    m_Connected = true;
}

void AllianceMemberGuiRecord::OnClick() {
    if (auto click = m_Click) click(m_Member);
}

void AllianceMemberGuiRecord::OnDestroy() {
    if (m_Connected) m_Button->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
