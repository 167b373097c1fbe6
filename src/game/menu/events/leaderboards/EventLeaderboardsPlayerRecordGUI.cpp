/*
 * Turns one player's data, the place and the event into a leaderboard row: it works out the rank's
 * look and the text of the place, then leaves the drawing to ShowRow of the base. The player's
 * data is held from Initialize until BeforeHide.
 */
#include "game/menu/events/leaderboards/EventLeaderboardsPlayerRecordGUI.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

KELVO_REGISTER(EventLeaderboardsPlayerRecordGUI);

using Tarnwick::Core::NumberFormatting;

void EventLeaderboardsPlayerRecordGUI::Describe(Engine::Type<EventLeaderboardsPlayerRecordGUI>& type) {
    type.Name("Kelvo::EventLeaderboardsPlayerRecordGUI").Base<LeaderBoardPlayerRecordGui>();
}

void EventLeaderboardsPlayerRecordGUI::Initialize(int32_t position, int64_t count,
                                                  Engine::Ref<EventLeaderBoardPlayer> row,
                                                  const RegularEvents::RegularEvent& event) {
    m_Data = std::move(row);
    // A null row only drops the old data; the texts and look shown before stay.
    if (!m_Data) return;
    const auto rank = event.GetRank(count, position);
    // A place without a rank asks for INT32_MAX, and a missing definition gives an empty look.
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank ? rank->rankIndex : INT32_MAX);
    // Place 3 of a running event reads "3"; place 0, or any place before the start, reads as the
    // ID_NA text.
    ShowRow(*m_Data,
            look ? RankLook{look->borderSpriteName, look->hasGradient, look->positionBackgroundSpriteName} : RankLook{},
            position > 0 && event.currentState() != RegularEvents::State::Coming
                ? NumberFormatting::Format(position)
                : (m_Localization ? m_Localization->Localize("ID_NA") : std::string()),
            NumberFormatting::Format(m_Data->playerLevel()));
}

void EventLeaderboardsPlayerRecordGUI::BeforeHide() {
    m_Data = {};
    LeaderBoardPlayerRecordGui::BeforeHide();
}

}  // namespace Kelvo
