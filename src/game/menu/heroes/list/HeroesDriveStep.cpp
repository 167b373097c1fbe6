#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"

// The scenario step that picks a hero on the heroes' list as a player who wants a level-up would:
//   heroes open upgradable     taps the first owned hero, in the list's order, that the nanobots held can level
//                              up now; when none can (every hero at the player's level, or no nanobots left),
//                              the first owned hero, whose screen then offers training instead
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

bool CanLevelUp(const Hero& hero, const Engine::Ref<NanobotManager>& nanobots) {
    if (hero.isLockedHero() || hero.isMaxPlayerLevel() || !nanobots || !nanobots->data()) return false;
    return !nanobots->data()->GetListOfNanobotsToLevelHero(hero, false).empty();
}

/// The hero the player would open: the first that can level up, else the first owned.
Engine::Ref<Hero> HeroToOpen() {
    const auto heroes = DriveSteps::FromLoadedScenes<HeroManager>();
    if (!heroes) throw DriveFailure("heroes: the game has no roster");
    const auto nanobots = DriveSteps::FromLoadedScenes<NanobotManager>();
    Engine::Ref<Hero> first;
    for (const auto& group : heroes->heroesForSelection())
        for (const Engine::Ref<Hero>& hero : group) {
            if (!hero || hero->isLockedHero()) continue;
            if (CanLevelUp(*hero, nanobots)) return hero;
            if (!first) first = hero;
        }
    if (!first) throw DriveFailure("heroes: the list shows no owned hero");
    return first;
}

void HeroesStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "open" || step.Word(1).text != "upgradable" || step.words.size() != 2)
        throw DriveFailure("heroes takes: heroes open upgradable");
    // The hero's record is tapped by its name, as a player finds it, and the tap is hit-tested as any other.
    const std::string name = HeroToOpen()->name();
    Engine::ScenarioStep tap{step.line, "tap", {{name, true}}, "tap \"" + name + "\""};
    DriveSteps::Find("tap")->run(session, tap);
}

const Engine::DriveStepRegistration g_Step{"heroes", "heroes open upgradable", HeroesStep};

}  // namespace

}  // namespace Kelvo
