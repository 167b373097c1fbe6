/*
 * Fills one row of an alliance board and opens the right page when it is tapped. ShowAlliance
 * writes the texts and the emblem, remembers whether the row is the player's own and, for a rival
 * with a page, builds a provisional alliance from the row's data. OnButtonClicked later reads that
 * remembered state, so it must be current before a tap can come. The tap handler is added on the
 * first show and taken off by BeforeHide.
 */
#include "game/social/alliances/gui/AllianceBoardRowGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/gui/AlliancePage.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

KELVO_REGISTER(AllianceBoardRowGui);

using Tarnwick::Core::NumberFormatting;

void AllianceBoardRowGui::Describe(Engine::Type<AllianceBoardRowGui>& type) {
    using R = AllianceBoardRowGui;
    // The gradient, border and place background are registered here but not touched by this class;
    // they are for the boards that derive from it.
    type.Name("Kelvo::AllianceBoardRowGui")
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

void AllianceBoardRowGui::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
    m_Alliances = std::move(alliances.value);
}

namespace {

// Makes an alliance out of the little that a board row holds: id, name, tag, emblem and country.
// Nothing else is filled in, so members or levels can't be read from it.
Engine::Ref<Alliances::Alliance> AllianceOf(const LeaderBoardItemAlliance& row,
                                            Engine::Ref<Alliances::AllianceLevels> levels) {
    auto record = Engine::New<Alliances::KelvoAllianceDataRaw>();
    record->id = row.allianceId();
    record->name = row.name();
    record->tag = row.tag();
    // The record keeps its icon as text, so emblem 7 is stored as "7".
    record->icon = std::to_string(row.emblem());
    record->country = row.country();
    auto alliance = Engine::New<Alliances::Alliance>(std::move(levels));
    alliance->Load(record);
    return alliance;
}

}  // namespace

// May be called again for another alliance: both remembered values are replaced, so the handler
// added once opens whatever the row shows now.
void AllianceBoardRowGui::ShowAlliance(int32_t position, const LeaderBoardItemAlliance& alliance) {
    m_IsOwnAlliance = alliance.isCurrentItem;
    // Null for the own row, without an alliance manager, or on a board whose rivals have no page.
    // The manager is needed for its levels, which the alliance is built with.
    m_Rival =
        m_IsOwnAlliance || !m_Alliances || !rivalsHavePages() ? nullptr : AllianceOf(alliance, m_Alliances->levels());
    if (m_CurrentAlliance) m_CurrentAlliance->SetActive(m_IsOwnAlliance);
    ShowPosition(position);
    if (m_NameText) m_NameText->SetText(alliance.nameWithTag());
    if (m_Emblem) m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(alliance.emblem()));
    if (m_PointsText) m_PointsText->SetText(NumberFormatting::Format(alliance.points()));
    // The exchange lets just the first call subscribe; a second handler would open the page twice
    // for one tap.
    if (!std::exchange(m_Connected, true) && m_Button)
        m_Button->onClick.Add(this, &AllianceBoardRowGui::OnButtonClicked);
}

void AllianceBoardRowGui::ShowPosition(int32_t position) {
    // Position 1 is the first that prints as a number, while 0 and below give the ID_NA text.
    if (m_PositionText)
        m_PositionText->SetText(position >= 1 ? NumberFormatting::Format(position) : m_Localization->Localize("ID_NA"));
}

// A board whose rivals have no page leaves their rows without a tap.
void AllianceBoardRowGui::OnButtonClicked() {
    if (!m_GuiModule || !m_Menu || (!m_IsOwnAlliance && !m_Rival)) return;
    AlliancePage::Open(*m_GuiModule, *m_Menu, m_Alliances, m_Rival, m_IsOwnAlliance);
}

// Also runs from OnDestroy, possibly a second time, and then finds m_Connected false and does
// nothing. A later ShowAlliance subscribes again.
void AllianceBoardRowGui::BeforeHide() {
    if (std::exchange(m_Connected, false) && m_Button)
        m_Button->onClick.Remove(this, &AllianceBoardRowGui::OnButtonClicked);
}

}  // namespace Kelvo
