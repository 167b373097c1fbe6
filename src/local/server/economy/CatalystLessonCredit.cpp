#include "local/server/economy/CatalystLessonCredit.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/CatalystIds.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// The player's mark of the credit; a section the game never reads.
constexpr const char* kCreditKey = "catalystLessonCredit";
constexpr int32_t kFirstTier = 1;

bool LessonDone(EndpointCall& call) {
    const auto tutorials = PlayerRecords::Load<TutorialDataRaw>(call, "tutorial");
    const auto done = tutorials->completedTutorials.find(TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID);
    return done != tutorials->completedTutorials.end() && done->second;
}

int32_t LessonAmount(EndpointCall& call) {
    ServerTables tables(call.database);
    const auto constants = tables.Get<AscensionConstants>("AscensionConstants");
    if (!constants) return 0;
    const auto ratio = constants->GetRow(AscensionConstants::Ids::fuseAmountT1);
    const auto left = constants->GetRow(AscensionConstants::Ids::leftAmount);
    if (!ratio || !left) return 0;
    return static_cast<int32_t>(ratio->floatValue()) * static_cast<int32_t>(left->floatValue());
}

}  // namespace

int32_t CatalystLessonCredit::Due(EndpointCall& call, const std::string& source) {
    const auto target = CatalystIds::NextTier(source);
    if (!target || target->tier != kFirstTier + 1) return 0;
    if (PlayerSections::Read(call.database, call.playerId, kCreditKey) || LessonDone(call)) return 0;
    return std::max(0, LessonAmount(call));
}

void CatalystLessonCredit::Granted(EndpointCall& call) {
    PlayerSections::Write(call.database, call.playerId, kCreditKey, Engine::Json(true));
}

}  // namespace Kelvo::Local
