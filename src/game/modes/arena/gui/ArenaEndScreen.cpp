#include "game/modes/arena/gui/ArenaEndScreen.h"

#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

namespace Kelvo {

KELVO_REGISTER(ArenaEndScreen);

void ArenaEndScreen::Describe(Engine::Type<ArenaEndScreen>& type) {
    type.Name("Kelvo::ArenaEndScreen");
    DescribeFields(type);
}

std::string ArenaEndScreen::ModeTitle() const { return localization ? localization->Localize("ID_Arena") : "ARENA"; }

}  // namespace Kelvo
