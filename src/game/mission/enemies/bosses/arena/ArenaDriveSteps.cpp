/*
 * Carries out scenario steps against the running mission: it waits for waves and bosses, kills
 * enemies and checks counts. Run picks a helper by the step's words, and the helpers look the
 * spawner, arena or boss up again through small finders. A finder throws DriveFailure instead of
 * returning null, so its result can be used at once. Waiting steps repeat a condition through the
 * session up to a time limit, and some conditions do the killing themselves.
 */
#include "game/mission/enemies/bosses/arena/ArenaDriveSteps.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/bosses/ProtectedSpawnerBehaviour.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

Ref<ZombieSpawner> Spawner() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("mission: no mission is running");
    return spawner;
}

Ref<SpawnProviderArena> Arena() {
    auto arena = SpawnProviderArena::Running(Spawner());
    if (!arena) throw DriveFailure("mission arena: the running mission plays no arena");
    return arena;
}

Ref<ArenaBoss> Boss() {
    // Between a death and its return the boss is not listed among the combatants: the one last seen is kept.
    static Engine::Weak<ArenaBoss> lastSeen;
    // Each call refreshes the remembered boss from the list. The reference is weak, so it does not
    // keep a destroyed boss alive; Lock then gives null and the step fails.
    for (const Ref<IGameEntity>& entity : Spawner()->gameEntities())
        if (auto boss = entity.As<ArenaBoss>()) lastSeen = Engine::Weak<ArenaBoss>(boss.get());
    auto boss = lastSeen.Lock();
    if (!boss || !boss->hasArrived()) throw DriveFailure("mission arena: the arena boss has not arrived");
    return boss;
}

/// The living protected spawner.
Ref<Zombie> ProtectedBoss() {
    for (const Ref<Zombie>& alien : Spawner()->aliens())
        if (alien && alien->isAlive() && alien->behaviour().As<ProtectedSpawnerBehaviour>()) return alien;
    throw DriveFailure("mission boss: no protected spawner lives");
}

int Number(const Engine::ScenarioStep& step, size_t word) {
    try {
        // Text without leading digits and a value too large for int both make stoi throw, and both
        // end as the same step failure.
        return std::stoi(step.Word(word).text);
    } catch (const std::exception&) {
        throw DriveFailure("mission: \"" + step.Word(word).text + "\" is not a number");
    }
}

void WaitForWave(Engine::DriveSession& session, int number) {
    // The map may still be loading: the arena starts with the mission.
    const auto reached = [&] {
        // Looked up by hand because Spawner() throws when no mission runs, which is normal while
        // the map loads.
        auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
        auto arena = spawner ? SpawnProviderArena::Running(spawner) : nullptr;
        return arena && arena->currentWaveNumber() == number;
    };
    // The match is exact: asking for wave 3 while the arena plays wave 4 does not succeed at once,
    // it waits for the number to become 3. On a timeout Arena() may throw its own message first if
    // no arena runs.
    if (session.WaitUntil(reached, 120)) return;
    throw DriveFailure("mission arena wave: the arena plays wave " + std::to_string(Arena()->currentWaveNumber()));
}

void Clear(Engine::DriveSession& session) {
    // Taken before the first kill. In wave 3 the step waits for 4 or more, so a wave change right
    // after a kill is not missed.
    const int next = Arena()->currentWaveNumber() + 1;
    auto spawner = Spawner();
    // The wave's points may still be placing their groups: each enemy dies as it comes, until the wave ends.
    const auto killAll = [&] {
        // Iterates over a copy, since a kill may change the spawner's list during the loop.
        for (const Ref<Zombie>& alien : std::vector(spawner->aliens()))
            if (alien && alien->isAlive() && alien->destroyableObject()) alien->destroyableObject()->ForceKill();
        return Arena()->currentWaveNumber() >= next;
    };
    if (!session.WaitUntil(killAll, 120)) throw DriveFailure("mission arena clear: the wave did not end");
}

void WaitForBoss(Engine::DriveSession& session) {
    // Being listed is not enough: the boss must have arrived, be open to damage and be active in
    // the scene. The first arrived boss found decides.
    const auto fighting = [] {
        for (const Ref<IGameEntity>& entity : Spawner()->gameEntities())
            if (auto boss = entity.As<ArenaBoss>(); boss && boss->hasArrived())
                return !boss->destroyableObject()->isImmortal() && boss->gameObject().activeInHierarchy();
        return false;
    };
    if (!session.WaitUntil(fighting, 60)) throw DriveFailure("mission arena boss: the boss did not come");
}

void KillBoss(Engine::DriveSession& session) {
    auto boss = Boss();
    // Deaths and total health are read before the kill, as both are compared with their values
    // after the return.
    const int deaths = boss->deaths();
    const double total = boss->totalHp();
    boss->KillSelf();
    // Waits for both signs, because the death count can rise before the boss is alive again.
    if (!session.WaitUntil([&] { return boss->deaths() > deaths && boss->destroyableObject()->isAlive(); }, 5))
        throw DriveFailure("mission arena kill boss: the boss did not come back");
    // Stronger over its lives: the health of all of them together grows with each return.
    if (!(boss->totalHp() > total))
        throw DriveFailure(fmt::format("mission arena kill boss: its lives hold {} health together, no more than {}",
                                       boss->totalHp(), total));
}

void CheckDeaths(const Engine::ScenarioStep& step) {
    // The number is the third word, as in "arena deaths 2". The count must match exactly and is
    // checked at once, without waiting.
    const int wanted = Number(step, 2);
    if (Boss()->deaths() != wanted)
        throw DriveFailure("mission arena deaths: the boss died " + std::to_string(Boss()->deaths()) + " times");
}

void CheckBubble(const Engine::ScenarioStep& step) {
    auto zombie = ProtectedBoss();
    auto boss = zombie->behaviour().As<ProtectedSpawnerBehaviour>();
    // The bubble counts as up only if it exists and its owner is immortal; either one missing
    // fails the step.
    if (!boss->protectionBubble() || !zombie->destroyableObject()->isImmortal())
        throw DriveFailure("mission boss bubble: the bubble is down");
    if (boss->killsLeft() != Number(step, 2))
        throw DriveFailure("mission boss bubble: it needs " + std::to_string(boss->killsLeft()) + " kills");
}

/// Kills `count` of the protected spawner's brood, waiting for them to come.
void KillBrood(Engine::DriveSession& session, int count) {
    auto boss = ProtectedBoss();
    // Kept across the repeated checks. With 5 wanted and 3 alive, three die in the first check and
    // the other two as they come; a count of 0 succeeds at once.
    int killed = 0;
    const auto kill = [&] {
        for (const Ref<Zombie>& alien : std::vector(Spawner()->aliens()))
            if (killed < count && alien && alien != boss && alien->isAlive() && alien->destroyableObject()) {
                alien->destroyableObject()->ForceKill();
                ++killed;
            }
        return killed == count;
    };
    if (!session.WaitUntil(kill, 60))
        throw DriveFailure("mission boss kills: only " + std::to_string(killed) + " came to be killed");
}

void WaitOpen(Engine::DriveSession& session) {
    // If the protected spawner dies during the wait, the finder throws from within the condition,
    // so its death is not taken for an open bubble.
    const auto open = [] { return !ProtectedBoss()->destroyableObject()->isImmortal(); };
    if (!session.WaitUntil(open, 30)) throw DriveFailure("mission boss open: the bubble still stands");
}

}  // namespace

void ArenaDriveSteps::Run(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    // A step of one word gives an empty string, which matches no branch and ends in the usage
    // failure.
    const std::string& what = step.words.size() > 1 ? step.Word(1).text : std::string();
    // A first word "boss" means the protected spawner; any other first word is handled as an arena
    // step, where "boss" as second word means the arena boss.
    if (step.Word(0).text == "boss") {
        if (what == "bubble" && step.words.size() == 3) return CheckBubble(step);
        if (what == "open") return WaitOpen(session);
        if (what == "kills" && step.words.size() == 3) return KillBrood(session, Number(step, 2));
        throw DriveFailure("mission boss: bubble N, kills N or open");
    }
    // Steps with a number need exactly three words, otherwise they fall through to the usage
    // message below.
    if (what == "wave" && step.words.size() == 3) return WaitForWave(session, Number(step, 2));
    if (what == "clear") return Clear(session);
    if (what == "boss") return WaitForBoss(session);
    if (what == "kill" && step.words.size() == 3 && step.Word(2).text == "boss") return KillBoss(session);
    if (what == "deaths" && step.words.size() == 3) return CheckDeaths(step);
    throw DriveFailure("mission arena: wave N, clear, boss, kill boss or deaths N");
}

}  // namespace Kelvo
