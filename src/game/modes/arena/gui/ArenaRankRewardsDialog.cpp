/*
 * Binds the shared rank dialog to the daily arena's manager and board cache; registration, the
 * reflected name and the title are its own, while fields, events and the grid come from the
 * template.
 */
#include "game/modes/arena/gui/ArenaRankRewardsDialog.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(ArenaRankRewardsDialog);

void ArenaRankRewardsDialog::Describe(Engine::Type<ArenaRankRewardsDialog>& type) {
    type.Name("Kelvo::ArenaRankRewardsDialog");
    DescribeFields(type);
}

std::string ArenaRankRewardsDialog::Title() const { return localization->Localize("ID_ArenaRankRewards"); }

}  // namespace Kelvo
