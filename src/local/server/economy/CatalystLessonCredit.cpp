/*
 * Works out how many lesson catalysts a fusion may add to the player's cards, and remembers that
 * it happened. FuseCatalyst asks Due first and adds the amount to its card record in memory, then
 * checks the price. It calls Granted only after that record is written, so a refused fusion leaves
 * the credit open. Both methods share one stored section, whose mere presence closes the credit
 * for the account.
 */
#include "local/server/economy/CatalystLessonCredit.h"

#include <algorithm>
#include <string_view>

#include "engine/data/Json.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/CatalystIds.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// The player's mark of the credit; a section the game never reads.
constexpr const char* kCreditKey = "catalystLessonCredit";
constexpr int32_t kFirstTier = 1;
constexpr std::string_view kFirstTierPrefix = "CatalystTier1";

// A tutorial id missing from the map counts as not done, the same as one stored as false.
bool LessonDone(EndpointCall& call) {
    const auto tutorials = PlayerRecords::Load<TutorialDataRaw>(call, "tutorial");
    const auto done = tutorials->completedTutorials.find(TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID);
    return done != tutorials->completedTutorials.end() && done->second;
}

/// Whether the player has ascended a hero of the catalyst's element: the lesson starts only on such a hero and
/// hands out its element's catalysts.
bool OfAnAscendedHero(EndpointCall& call, const std::string& catalyst) {
    // "CatalystTier1Toxic" leaves "Toxic" after the prefix, which is then read as an element name.
    if (!catalyst.starts_with(kFirstTierPrefix)) return false;
    const ElementType element = ConfigParsing::GetDamageType(catalyst.substr(kFirstTierPrefix.size()), false);
    if (element == ElementType::None) return false;
    const auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    for (HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig")) {
        const auto hero = heroes->heroes.find(row.heroId());
        // A hero the player lacks, an empty entry and an ascension index below 1 all count as not
        // ascended.
        if (hero == heroes->heroes.end() || !hero->second || hero->second->boughIndexAscension() < 1) continue;
        if (ConfigParsing::GetDamageType(row.damageType(), false) == element) return true;
    }
    return false;
}

int32_t LessonAmount(EndpointCall& call) {
    ServerTables tables(call.database);
    const auto constants = tables.Get<AscensionConstants>("AscensionConstants");
    if (!constants) return 0;
    const auto ratio = constants->GetRow(AscensionConstants::Ids::fuseAmountT1);
    const auto left = constants->GetRow(AscensionConstants::Ids::leftAmount);
    if (!ratio || !left) return 0;
    // Both factors are cut to whole numbers before they are multiplied, so 5.0 and 2.0 give 10.
    return static_cast<int32_t>(ratio->floatValue()) * static_cast<int32_t>(left->floatValue());
}

}  // namespace

int32_t CatalystLessonCredit::Due(EndpointCall& call, const std::string& catalyst) {
    const auto target = CatalystIds::NextTier(catalyst);
    // The target is one tier above the given catalyst, so a first-tier one shows here as 2, and a
    // second-tier one gives 3 and is turned away.
    if (!target || target->tier != kFirstTier + 1) return 0;
    if (PlayerSections::Read(call.database, call.playerId, kCreditKey) || LessonDone(call)) return 0;
    if (!OfAnAscendedHero(call, catalyst)) return 0;
    return std::max(0, LessonAmount(call));
}

// Due tests only whether the section exists; the value true is never read back.
void CatalystLessonCredit::Granted(EndpointCall& call) {
    PlayerSections::Write(call.database, call.playerId, kCreditKey, Engine::Json(true));
}

}  // namespace Kelvo::Local
