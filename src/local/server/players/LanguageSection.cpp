#include "game/model/records/core/LanguageDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The language: English until the player chooses.
namespace Kelvo::Local {

namespace {

Engine::Json StartingLanguage(const EndpointCall&) {
    LanguageDataRaw record;
    record.language = "en";
    return RecordJson(record);
}

const StoredSection languageSection("language", StartingLanguage);

}  // namespace

}  // namespace Kelvo::Local
