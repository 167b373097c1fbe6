#include "game/model/records/core/TutorialDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Tutorials: none done.
namespace Kelvo::Local {

namespace {

Engine::Json StartingTutorial(const EndpointCall&) {
    TutorialDataRaw record;
    return RecordJson(record);
}

const StoredSection tutorialSection("tutorial", StartingTutorial);

}  // namespace

}  // namespace Kelvo::Local
