#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightAllianceLeaderBoardRecordGui);

using Tarnwick::Core::NumberFormatting;

void PowerFightAllianceLeaderBoardRecordGui::Describe(Engine::Type<PowerFightAllianceLeaderBoardRecordGui>& type) {
    using R = PowerFightAllianceLeaderBoardRecordGui;
    type.Name("Kelvo::PowerFightAllianceLeaderBoardRecordGui")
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

void PowerFightAllianceLeaderBoardRecordGui::Construct(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
}

void PowerFightAllianceLeaderBoardRecordGui::Initialize(int32_t position,
                                                        const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                                                        const Engine::Ref<Alliances::PowerFightRank>& rank) {
    if (!alliance) return;
    m_IsOwnAlliance = alliance->isCurrentItem;
    m_CurrentAlliance->SetActive(m_IsOwnAlliance);
    m_PositionText->SetText(position >= 1 ? NumberFormatting::Format(position) : m_Localization->Localize("ID_NA"));
    m_NameText->SetText(alliance->nameWithTag());
    m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(alliance->emblem()));
    m_PointsText->SetText(NumberFormatting::Format(alliance->points()));
    if (!std::exchange(m_Connected, true) && m_Button)
        m_Button->onClick.Add(this, &PowerFightAllianceLeaderBoardRecordGui::OnButtonClicked);
    const auto& look = rank ? rank->visualDefinition() : nullptr;
    if (!look) return;
    m_Gradient->SetActive(look->hasGradient);
    const bool border = !look->rankBorderSpriteName.empty();
    m_Border->gameObject().SetActive(border);
    if (border) m_Border->SetSprite(look->rankBorderSpriteName);
    m_Border->SetColor(look->borderColor);
    if (!look->positionBackgroundSpriteName.empty())
        m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
}

void PowerFightAllianceLeaderBoardRecordGui::OnButtonClicked() {
    // Rival alliances have no page to open; the own one opens the alliance screen.
    if (!m_IsOwnAlliance || !m_GuiModule || !m_Menu) return;
    auto screen = m_Menu->Reference<AllianceScreen>()->Value();
    if (!screen) return;
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen);
}

void PowerFightAllianceLeaderBoardRecordGui::BeforeHide() {
    if (std::exchange(m_Connected, false) && m_Button)
        m_Button->onClick.Remove(this, &PowerFightAllianceLeaderBoardRecordGui::OnButtonClicked);
}

}  // namespace Kelvo
