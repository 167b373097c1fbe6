#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/players/PlayerSections.h"

// Tutorials: none done, or, as the server is set by default, all but the first mission. Only set flags are
// stored, since a client reports every key it holds as finished.
namespace Kelvo::Local {

namespace {

/// The tutorials that follow the first mission: the rest of its menu chain and the lessons of later missions.
std::vector<std::string> LaterTutorials() {
    std::vector<std::string> ids(TutorialData::m_TutorialOrder.begin() + 1, TutorialData::m_TutorialOrder.end());
    for (const char* id : {TutorialData::TUT_SNIPER_TUTORIAL_ID, TutorialData::TUT_RELOAD_TUTORIAL_ID,
                           TutorialData::TUT_BOSS_TUTORIAL_ID, TutorialData::TUT_AUTOPLAY_TUTORIAL_ID,
                           TutorialData::TUT_AUTOPLAY_HINT_TUTORIAL_ID, TutorialData::TUTORIAL_MENU_QUICK_WIN,
                           TutorialData::TUTORIAL_MENU_QUICK_WIN_HARD, TutorialData::TUTORIAL_MENU_QUICK_WIN_SHORT,
                           TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID})
        ids.emplace_back(id);
    return ids;
}

Engine::Json StartingTutorial(const EndpointCall& call) {
    TutorialDataRaw record;
    if (call.server.settings().laterTutorialsDone)
        for (const std::string& id : LaterTutorials()) record.completedTutorials[id] = true;
    return RecordJson(record);
}

const StoredSection tutorialSection("tutorial", StartingTutorial);

}  // namespace

}  // namespace Kelvo::Local
