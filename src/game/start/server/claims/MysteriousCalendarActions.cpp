/*
 * Registers the calendar's reply, roll and claim types and fills the claim's form.
 */
#include "game/start/server/claims/MysteriousCalendarActions.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ListOfCalendarRewardsDatabaseResult);
KELVO_REGISTER(RollMysteriousCalendar);
KELVO_REGISTER(ClaimMysteriousCalendarReward);

ClaimMysteriousCalendarReward::ClaimMysteriousCalendarReward(int32_t index) {
    // The index itself serves as the id: 2 is posted as "2".
    postData["id"] = CommandText::Int(index);
}

}  // namespace Kelvo
