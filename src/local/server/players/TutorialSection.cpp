#include "game/model/records/core/TutorialDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/players/PlayerSections.h"

// Tutorials: a new player has none done and is taught each in turn. Only set flags are stored, since a client
// reports every key it holds as finished.
namespace Kelvo::Local {

namespace {

Engine::Json StartingTutorial(const EndpointCall&) { return RecordJson(TutorialDataRaw{}); }

const StoredSection tutorialSection("tutorial", StartingTutorial);

}  // namespace

}  // namespace Kelvo::Local
