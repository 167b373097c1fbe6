#include "game/menu/events/leaderboards/AllianceEventAllianceLeaderBoardRecordGui.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventAllianceLeaderBoardRecordGui);

using Tarnwick::Core::NumberFormatting;

void AllianceEventAllianceLeaderBoardRecordGui::Describe(
    Engine::Type<AllianceEventAllianceLeaderBoardRecordGui>& type) {
    using R = AllianceEventAllianceLeaderBoardRecordGui;
    type.Name("Kelvo::AllianceEventAllianceLeaderBoardRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Gradient", &R::m_Gradient)
        .Field("m_Border", &R::m_Border)
        .Field("m_CurrentAlliance", &R::m_CurrentAlliance)
        .Field("m_PositionBackground", &R::m_PositionBackground)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_Emblem", &R::m_Emblem)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_PointsText", &R::m_PointsText);
}

void AllianceEventAllianceLeaderBoardRecordGui::Construct(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
}

void AllianceEventAllianceLeaderBoardRecordGui::Initialize(int32_t position, int64_t count,
                                                           const Engine::Ref<EventLeaderBoardAlliance>& row,
                                                           const RegularEvents::AllianceRegularEvent& event) {
    if (!row) return;
    m_IsOwnAlliance = row->isCurrentItem;
    const auto rank = event.GetRank(count, position);
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank ? rank->rankIndex : INT32_MAX);
    if (m_Gradient) m_Gradient->SetActive(look && look->hasGradient);
    const bool border = look && !look->borderSpriteName.empty();
    if (m_Border) {
        m_Border->gameObject().SetActive(border);
        if (border) m_Border->SetSprite(look->borderSpriteName);
    }
    if (m_CurrentAlliance) m_CurrentAlliance->SetActive(m_IsOwnAlliance);
    if (m_PositionBackground && look) m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
    if (m_PositionText)
        m_PositionText->SetText(position >= 1 ? NumberFormatting::Format(position) : m_Localization->Localize("ID_NA"));
    if (m_NameText) m_NameText->SetText(row->nameWithTag());
    if (m_Emblem) m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(row->emblem()));
    if (m_PointsText) m_PointsText->SetText(NumberFormatting::Format(row->points()));
    if (!std::exchange(m_ConnectedEvents, true) && m_Button)
        m_Button->onClick.Add(this, &AllianceEventAllianceLeaderBoardRecordGui::OnButtonClicked);
}

void AllianceEventAllianceLeaderBoardRecordGui::OnButtonClicked() {
    // Rival alliances have no page to open; the own one opens the alliance screen.
    if (!m_IsOwnAlliance || !m_GuiModule || !m_Menu) return;
    auto screen = m_Menu->Reference<AllianceScreen>()->Value();
    if (!screen) return;
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen);
}

void AllianceEventAllianceLeaderBoardRecordGui::BeforeHide() {
    if (std::exchange(m_ConnectedEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &AllianceEventAllianceLeaderBoardRecordGui::OnButtonClicked);
}

}  // namespace Kelvo
