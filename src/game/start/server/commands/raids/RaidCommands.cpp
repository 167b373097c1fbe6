/*
 * Fills the hero-card ad, stimpack and raid-start requests. Constructors that keep their text
 * arguments move them into members first and then post from those members.
 */
#include "game/start/server/commands/raids/RaidCommands.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

// Registered outside the namespace because the class itself is global, which is also why
// CommandText is qualified below.
KELVO_REGISTER(WatchHeroAdRewardCommand);

WatchHeroAdRewardCommand::WatchHeroAdRewardCommand(const std::string& heroName, int32_t amount) {
    postData["heroName"] = heroName;
    postData["amount"] = Kelvo::CommandText::Int(amount);
    Engine::Log::Info("#Server# Adding {} for hero Card {}", amount, heroName);
}

namespace Kelvo {

KELVO_REGISTER(MotivateHeroCommand);
KELVO_REGISTER(MotivateDarkZoneHeroCommand);
KELVO_REGISTER(MotivateTitanHeroCommand);
KELVO_REGISTER(StartRaidCommand);

MotivateHeroCommand::MotivateHeroCommand(std::string heroId, int32_t hardPrice, int32_t stimulationPackPrice)
    : heroId(std::move(heroId)), price(hardPrice), stimpackPrice(stimulationPackPrice) {
    // `this->` matters: the parameter of the same name has been moved from and no longer holds the
    // id reliably.
    postData["heroId"] = this->heroId;
    postData["price"] = CommandText::Int(hardPrice);
    postData["stimpackPrice"] = CommandText::Int(stimulationPackPrice);
}

MotivateDarkZoneHeroCommand::MotivateDarkZoneHeroCommand(const std::string& heroId) { postData["heroId"] = heroId; }

MotivateTitanHeroCommand::MotivateTitanHeroCommand(std::string heroId) : hero(std::move(heroId)) {
    postData["heroId"] = hero;
}

// The duration is kept as a double in `expectedLength` but not posted; the form carries only the
// start time.
StartRaidCommand::StartRaidCommand(std::string raidId, std::vector<std::string> heroIds, int32_t duration,
                                   int64_t startTime)
    : heroesIds(std::move(heroIds)), expectedLength(duration), raidId(std::move(raidId)) {
    postData["raidId"] = this->raidId;
    // Reads the member `heroesIds`, not the similarly named parameter `heroIds`, which was moved
    // from.
    postData["heroes"] = CommandText::Texts(heroesIds);
    postData["startTime"] = CommandText::Int(startTime);
}

}  // namespace Kelvo
