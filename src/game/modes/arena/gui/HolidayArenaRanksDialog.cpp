/*
 * Registers the holiday arena's form of the shared ranks dialog and gives it a title named after
 * the season's theme.
 */
#include "game/modes/arena/gui/HolidayArenaRanksDialog.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaRanksDialog);

void HolidayArenaRanksDialog::Describe(Engine::Type<HolidayArenaRanksDialog>& type) {
    type.Name("Kelvo::HolidayArenaRanksDialog");
    DescribeFields(type);
}

// The theme's name is localized first and then put into the title's format. A theme without a
// definition gives an empty title.
std::string HolidayArenaRanksDialog::Title() const {
    const auto preset = ArenaThemeGui::GetDefinition(m_Manager->data()->theme());
    return preset ? localization->LocalizeFormat("ID_XRankRewards", {localization->Localize(preset->localizationId)})
                  : std::string();
}

}  // namespace Kelvo
