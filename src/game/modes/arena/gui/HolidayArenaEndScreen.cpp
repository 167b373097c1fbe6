/*
 * Supplies the shared arena end screen with the holiday arena's side of things: the run's snapshot
 * and statistics, the saved team and the theme's title, read from the manager. A replay passes two
 * separate checks, one for a running season and one for a free entry. Update compares the season's
 * state with the one last drawn and rebuilds the bottom part when they differ.
 */
#include "game/modes/arena/gui/HolidayArenaEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaPlayButtonGui.h"
#include "game/modes/arena/gui/HolidayArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaEndScreen);

void HolidayArenaEndScreen::Describe(Engine::Type<HolidayArenaEndScreen>& type) {
    type.Name("Kelvo::HolidayArenaEndScreen");
    DescribeFields(type);
}

const ArenaDataSnapshot& HolidayArenaEndScreen::snapshot() const { return m_Manager->holidayArenaDataSnapshot(); }

const ArenaGameStats& HolidayArenaEndScreen::stats() const { return m_Manager->lastHolidayArenaStats(); }

// The leader comes first, then the two wingmen.
std::vector<Engine::Ref<Hero>> HolidayArenaEndScreen::replayTeam() const {
    return {m_Manager->savedLeader(), m_Manager->savedWingMan1(), m_Manager->savedWingMan2()};
}

std::string HolidayArenaEndScreen::ModeTitle() const {
    const auto preset = m_Manager ? ArenaThemeGui::GetDefinition(m_Manager->data()->theme()) : nullptr;
    return localization && preset ? localization->Localize(preset->localizationId) : std::string();
}

bool HolidayArenaEndScreen::replayAvailable() const { return m_Manager && m_Manager->data()->isHolidayArenaActive(); }

bool HolidayArenaEndScreen::MayReplay() { return m_Manager->data()->hasFreeEntry(); }

// The state is stored before the base draws, so that Update has the drawn state to compare with;
// otherwise a running season would differ from the initial false on each idle frame and rebuild
// the part again and again.
void HolidayArenaEndScreen::InitializeBottom() {
    m_IsActiveArena = replayAvailable();
    ArenaEndScreenOf::InitializeBottom();
}

// While the screen is busy the stored state stays as it was, so a change is put off to the first
// idle frame, not lost.
void HolidayArenaEndScreen::Update() {
    ArenaEndScreenOf::Update();
    // The season may end while the screen shows: the replay goes.
    if (!isBusy() && m_IsActiveArena != replayAvailable()) InitializeBottom();
}

}  // namespace Kelvo
