/*
 * Passes a reward on to the card inside the tile and clears that card when the tile is hidden,
 * keeping no state of its own besides the card.
 */
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRewardGui.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(CalendarInfoRewardGui);

void CalendarInfoRewardGui::Describe(Engine::Type<CalendarInfoRewardGui>& type) {
    type.Name("Kelvo::CalendarInfoRewardGui").Base<Engine::Component>().Field("m_Card", &CalendarInfoRewardGui::m_Card);
}

void CalendarInfoRewardGui::Initialize(const Engine::Ref<GameReward>& reward) {
    // Without a reward the card is left as it was, so BeforeHide is what clears a reused tile.
    if (m_Card && reward) m_Card->Initialize(reward);
}

void CalendarInfoRewardGui::BeforeHide() {
    if (m_Card) m_Card->BeforeHide();
}

}  // namespace Kelvo
