#include "game/model/records/core/LanguageDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The language the player chose in the game's settings; none until then, so that a new player keeps the language
// the phone's own setting gave the game.
namespace Kelvo::Local {

namespace {

Engine::Json StartingLanguage(const EndpointCall&) { return RecordJson(LanguageDataRaw{}); }

const StoredSection languageSection("language", StartingLanguage);

}  // namespace

}  // namespace Kelvo::Local
