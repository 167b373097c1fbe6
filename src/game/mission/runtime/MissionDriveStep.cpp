#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/StableSort.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/abilities/passives/PassiveSkillController.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyCharacterBehaviour.h"
#include "game/mission/allies/AllyVehicle.h"
#include "game/mission/allies/AllyVehicleMovement.h"
#include "game/mission/allies/AllyZone.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/challenges/ChallengesManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/EnemyDriveSteps.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/behaviours/elite/EliteBruteBehaviour.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerZombieBehaviour.h"
#include "game/mission/enemies/behaviours/titans/TitanDriveSteps.h"
#include "game/mission/enemies/bosses/BossDriveSteps.h"
#include "game/mission/enemies/bosses/arena/ArenaDriveSteps.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/hazards/AcidPuddleController.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/hazards/GasCloudController.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/enemies/projectiles/DamagingProjectile.h"
#include "game/mission/enemies/projectiles/DamagingProjectileSplittable.h"
#include "game/mission/enemies/tasks/EnemyPathCheck.h"
#include "game/mission/enemies/tasks/IdleTaskStanding.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/screens/IntroductionScreen.h"
#include "game/mission/lighting/SceneLightning.h"
#include "game/mission/paths/PathLocation.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenDriveSteps.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/ammo/StunGrenade.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/alliance/TitanMissionsConfig.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/launch/MissionLaunchHelper.h"
#include "game/modes/missions/launch/MissionLaunchSettings.h"
#include "game/modes/missions/launch/SimpleMission.h"
#include "game/modes/titans/TitanMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionend/GameController.h"

// The scenario step that plays a mission description of a map with any team, without the menus, and reads how
// the mission goes:
//   mission SCENE NUMBER HERO...      e.g.  mission scenes/missions/street01 1 Nolan Feng Gray
//   mission loaded P...               the loading progress seen so far, in order, and that the mission started
//   mission map NAME                  the running mission plays on the map of that name, and its scene is loaded
//   mission ended STATE               the end screen shows that finish state (Win, Die, Forfeit, Lost)
//   mission titan SCENE N RARITY [KIND] HERO...
//                                     the map's titan fight N against a titan of that rarity and kind
//   mission titan landed | levelup | shows MECHANIC   the titan has landed, levels up from a lethal hit, or
//                                     shows missiles, weakspots, empowering or drones
//   mission titan drones down         the player shoots down the drone titan's drones, which leaves it open
//   mission campaign ID HERO...       launches the campaign's mission of that id as its map would: energy, the
//                                     server's game and, at its end, the campaign end screen
//   mission kill enemies              every living enemy of the spawner dies
//   mission kill player               the player dies
//   mission kill target               what the running description has the enemies attack is destroyed
//   mission team health N             what the enemies attack has the team's whole health, N
//   mission team health left N        and has N of it left now
//   mission player fires N            within 30 s the player's weapon fires N shots more, and never reloads
//   mission line up N                 N living enemies, the frailest first, stand still in a row straight ahead,
//                                     9 m on, and the view turns level onto the first one's head
//   mission ability                   the player starts the leader's ability, as its HUD button does
//   mission lighting SCENARIO         the map shows that lighting scenario
//   mission paths walkable            each waypoint of each path the loaded map sends enemies along lies on its
//                                     navigation mesh, where the walk from the waypoint before ends
//   mission time stopped|running|S    the game's time stands still (as for an introduction's card), runs at
//                                     its own pace, or runs at the scale S (0.4 for a slow motion's low)
//   mission autoplay                  auto-play plays the running mission, as if the player had switched it on;
//                                     fails where the account has not opened it yet
//   mission sharpshooter              the player, who never misses, fells each enemy that comes within 15 m with
//                                     a headshot, until an introduction's card shows or the mission ends
//   mission autoplay is on|off        auto-play is playing the running mission, or is not
//   mission wingmen target other      the player holds a press on the enemy in view until each wingman picks
//                                     anew: none picks that enemy while he sees another
//   mission wingmen shown             each wingman shows his hero's figure at his place, on the ground under it
//   mission challenges TEXT...        the running mission's challenges read these texts, in order
//   mission headshots N|all           the player kills N (or all) living enemies, each with a shot of its weapon
//                                     in the head
//   mission passives NAME...          the team's running passive skills are these mechanics, in order
//   mission armour                    the player shoots the nearest armoured enemy's armour off; pieces fall
//   mission crawl                     the player shoots a walker in the hip until it crawls on its hands
//   mission stun SECONDS              the nearest living enemy that can be stunned is stunned that long
//   mission reuse N                   the player kills enemies until N have died; each falls, dissolves, goes
//                                     and comes back from its pool as new
//   mission enemies crossed STATE...  within a minute, enemies have crossed links in each of these ways (Up,
//                                     Down, Center, FenceUp, FenceDown)
//   mission enemies places N          within a minute, N living enemies hold places of their own around the
//                                     target
//   mission enemies round OBJECT      within a minute, an enemy the obstacle of that name hid from the player has
//                                     walked round it, and none through it
//   mission enemies struck N [moving] within a minute, N blows of enemies hurt the player, each in the frame its
//                                     swing reaches its damage frame (and, moving, while the route carries him)
//   mission enemies alive N           exactly N enemies of the spawner are alive
//   mission enemies mark              remembers where the player stands and how far each living enemy is
//   mission enemies pushed METRES     within ten seconds every marked enemy still alive has stood that much
//                                     farther from that place than at the mark
//   mission enemies idle N            exactly N living enemies idle (standing, eating, sleeping, strolling);
//                                     waits up to ten seconds for the count
//   mission enemies idle eating|asleep
//                                     within ten seconds an enemy standing idle eats, or one lies asleep
//   mission formations N              N formations have a living leader and followers that have joined it
//   mission kill leader               the leader of the first formation dies; within five seconds one of its
//                                     followers leads the rest
//   mission shoot held                the player shoots down the first projectile a thrower holds, waiting up to
//                                     30 s for one to be lifted
//   mission shoot flying              the same for the first projectile in flight
//   mission fired NAME                within ten seconds a projectile the named enemy fired is in flight
//   mission in view NAME              within a minute, the named enemy lives, the player's detector has it and
//                                     the eye sees the whole of it: where an introduction would begin
//   mission vehicle stops             within a minute the mission's ally vehicle stands short of its route's
//                                     end, held by a checkpoint
//   mission zone blinks               within a minute the mission's keep-out zone blinks up, as an enemy gets in
//   mission shoot barrel              the player shoots the first explosive barrel still standing
//   mission camera bobs|kicks|shakes  within three seconds the view bobs with the player's steps, is kicked by a
//                                     shot (no blast shaking it), or shakes under a blast
//   mission camera pitch|yaw DEGREES [TO]
//                                     the view is turned this far down (a negative pitch looks up) or round,
//                                     within a degree, or anywhere from DEGREES to TO
//   mission barrels N                 exactly N explosive barrels of the running mission still stand
//   mission burst NAME                within five seconds the named enemy has died blown up, or burst into its
//                                     limbs where its falling body struck
//   mission hazards KIND N            at least N hazards of the kind (fire, gas, acid, healing) lie in the street
//   mission hazards KIND acts         within 20 s a hazard of the kind acts on its side: fire and gas hurt anyone
//                                     in them, acid hurts enemies only, a healing puddle heals an enemy
//   mission shoot NAME                the player destroys the enemy of that name, or the object at that path
//   mission squad hit PERCENT         the first squad leader takes a hit of that share of its health
//   mission squad alive N             N soldiers of the map are alive
//   mission squad fires N             within ten seconds the soldiers fire N shots
//   mission squad walks METRES        within ten seconds the first squad leader walks that far on along the route
//   mission arena SCENE NUMBER REACHED MAX HERO...
//                                     plays the map's mission as the arena test mission: the run starts from
//                                     the checkpoint of the reached wave and the boss comes at wave MAX
//   mission arena wave N              within two minutes, the arena's running wave is the Nth (its number)
//   mission arena clear               every living enemy dies, and the arena's wave after the running one starts
//   mission arena boss                within a minute, the arena boss has arrived and can be hurt
//   mission arena kill boss           the player kills the arena boss with one hit; it comes back at once, its
//                                     lives holding more health together than before
//   mission arena deaths N            the arena boss has died N times
//   mission boss bubble N             the protected spawner's bubble stands and needs N kills more
//   mission boss kills N              the player kills N of the enemies around the protected spawner
//   mission boss open                 within the game time its bubble stays up, the protected spawner can be hurt
// The first hero leads; the others, up to two, are the wingmen.
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

using Engine::DriveSteps;

Ref<Hero> HeroNamed(HeroManager& heroes, const std::string& name) {
    Ref<Hero> hero = heroes.GetHero(name);
    if (!hero) throw DriveFailure("mission: there is no hero \"" + name + "\"");
    return hero;
}

/// What the running mission has told the bus since the last start.
struct Watch {
    std::vector<float> progress;
    bool started = false;
    /// How the mission ended, kept after the end screen has given way to the menu.
    std::optional<GameFinishState> ended;
    std::vector<Engine::Disposable> subscriptions;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

void WatchMission() {
    Watch& watch = TheWatch();
    watch = {};
    auto events = DriveSteps::FromLoadedScenes<Tarnwick::Core::EventAggregator>();
    if (!events) throw DriveFailure("mission: the game has no event bus");
    watch.subscriptions.push_back(events->Subscribe<MissionLoadProgressEvent>(
        [](const Ref<MissionLoadProgressEvent>& event) { TheWatch().progress.push_back(event->progress()); }));
    watch.subscriptions.push_back(
        events->Subscribe<MissionStartedEvent>([](const Ref<MissionStartedEvent>&) { TheWatch().started = true; }));
    watch.subscriptions.push_back(events->Subscribe<MissionEndedEvent>(
        [](const Ref<MissionEndedEvent>& event) { TheWatch().ended = event->finishState; }));
}

void CheckLoaded(const Engine::ScenarioStep& step) {
    std::vector<float> expected;
    for (size_t i = 1; i < step.words.size(); ++i) expected.push_back(std::stof(step.Word(i).text));
    const Watch& watch = TheWatch();
    std::string seen;
    for (float value : watch.progress) seen += (seen.empty() ? "" : " ") + fmt::format("{}", value);
    if (watch.progress != expected) throw DriveFailure("mission: the loading progress was " + seen);
    if (!watch.started) throw DriveFailure("mission: the mission has not started");
}

void CheckMap(const std::string& name) {
    const auto missions = DriveSteps::FromLoadedScenes<MissionManager>();
    const auto mission = missions ? missions->selectedMission() : nullptr;
    if (!mission || !missions->isInMission()) throw DriveFailure("mission map: no mission is running");
    if (mission->levelName() != name) throw DriveFailure("mission map: the mission plays on " + mission->levelName());
    if (!Tarnwick::Core::SceneLoader::FindLoaded(MissionManager::LevelKey(name)))
        throw DriveFailure("mission map: the map " + name + " is not loaded");
}

void CheckEnded(const Engine::ScenarioStep& step) {
    const std::string& expected = step.Word(1).text;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            if (auto screen = root->GetComponentInChildren<GameEndScreen>(true)) {
                const auto& shown = screen->shownState();
                const std::string state =
                    shown ? Engine::TypeOf<GameFinishState>().EnumName(static_cast<int>(*shown)) : "none";
                if (state != expected) throw DriveFailure("mission: the end screen shows " + state);
                return;
            }
    const auto& ended = TheWatch().ended;
    if (!ended) throw DriveFailure("mission: no end screen is loaded");
    const std::string state = Engine::TypeOf<GameFinishState>().EnumName(static_cast<int>(*ended));
    if (state != expected) throw DriveFailure("mission: the mission ended " + state);
}

void Kill(const std::string& whom) {
    if (whom == "enemies") {
        auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
        if (!spawner) throw DriveFailure("mission: the game has no spawner");
        for (const Ref<Zombie>& alien : std::vector(spawner->aliens()))
            if (alien && alien->isAlive() && alien->destroyableObject()) alien->destroyableObject()->ForceKill();
        return;
    }
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (whom == "target") {
        const auto& setting = player ? player->missionSetting() : Ref<MissionSetting>();
        const auto& target = setting ? setting->attackTarget() : Ref<DestroyableObject>();
        if (!target || target == player->destroyableObject())
            throw DriveFailure("mission: the running description names no target");
        target->ForceKill();
        return;
    }
    if (whom != "player") throw DriveFailure("mission: kill enemies, the player or the target, not \"" + whom + "\"");
    if (!player || !player->destroyableObject()) throw DriveFailure("mission: there is no player");
    player->destroyableObject()->ForceKill();
}

void LineUp(const std::string& count) {
    int wanted = 0;
    try {
        wanted = std::stoi(count);
    } catch (const std::exception&) {
        throw DriveFailure("mission line up: \"" + count + "\" is not a number");
    }
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!spawner || !player || !player->gameCamera()) throw DriveFailure("mission line up: no mission runs");
    const Engine::Transform& view = player->gameCamera()->transform();
    Engine::Vector3 ahead = view.forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    const Engine::Vector3 feet(view.position().x, player->transform().position().y, view.position().z);
    // The frailest first, so that the shot the row is for can fell each of them.
    std::vector<Ref<Zombie>> row;
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->isAlive() && alien->destroyableObject()) row.push_back(alien);
    Engine::StableSort(row.begin(), row.end(), [](const Ref<Zombie>& a, const Ref<Zombie>& b) {
        return a->destroyableObject()->maxHP() < b->destroyableObject()->maxHP();
    });
    int placed = 0;
    for (const Ref<Zombie>& alien : row) {
        if (placed == wanted) break;
        const Engine::Vector3 at = feet + ahead * (9.0f + 1.5f * static_cast<float>(placed++));
        if (auto agent = alien->navMeshAgent()) agent->Warp(at);
        alien->transform().SetPositionAndRotation(at, Engine::Quaternions::LookRotation(-ahead));
        alien->Freeze(true, true);
    }
    if (placed < wanted) throw DriveFailure("mission line up: only " + std::to_string(placed) + " enemies live");
    // The view rests on the first head of the row.
    if (placed > 0) player->AimTowards(feet + ahead * 9.0f + Engine::Vector3(0, 1.65f, 0));
}

/// The player's shot in the enemy's head, of damage enough to kill it; false for one that is down or about to be.
bool FellWithHeadshot(const Ref<Zombie>& alien, const Ref<PlayerController>& player) {
    auto body = alien && alien->isAlive() ? alien->destroyableObject() : nullptr;
    if (!body || body->havePlannedDeath()) return false;
    Ref<DestroyablePart> head;
    for (const Ref<DestroyablePart>& part : body->destroyableParts())
        if (part && (!head || part->gameObject().tag() == "EnemyHead")) head = part;
    DamageInfo hit;
    hit.damageAmount = body->maxHP() * 10;
    hit.type = DamageInfo::Common;
    hit.headshot = true;
    hit.part = head;
    hit.hitPosition = head ? head->transform().position() : body->transform().position();
    hit.damageFrom = player;
    hit.weapon = player->weapon();
    body->DoDamage(hit);
    return true;
}

void KillWithHeadshots(const std::string& count) {
    const bool all = count == "all";
    int wanted = std::numeric_limits<int>::max();
    try {
        if (!all) wanted = std::stoi(count);
    } catch (const std::exception&) {
        throw DriveFailure("mission headshots: \"" + count + "\" is not a number");
    }
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!spawner || !player) throw DriveFailure("mission headshots: no mission is running");
    int killed = 0;
    for (const Ref<Zombie>& alien : std::vector(spawner->aliens())) {
        if (killed == wanted) break;
        if (FellWithHeadshot(alien, player)) ++killed;
    }
    if (!all && killed < wanted)
        throw DriveFailure("mission headshots: only " + std::to_string(killed) + " enemies were there to kill");
}

// How near an enemy comes before the sharpshooter fells it: near enough that the introduction of a new kind, which
// begins once the eye sees the whole of it, has shown its card first.
constexpr float kSharpshooterReach = 15;
constexpr double kSharpshooterStep = 0.25;
constexpr double kLongestFight = 10 * 60;

bool IntroductionShows() {
    auto card = DriveSteps::FromLoadedScenes<IntroductionScreen>();
    return card && card->gameObject().activeInHierarchy();
}

void FellWithinReach() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!spawner || !player) return;
    const Engine::Vector3 stand = player->transform().position();
    for (const Ref<Zombie>& alien : std::vector(spawner->aliens()))
        if (alien && glm::distance(alien->transform().position(), stand) < kSharpshooterReach)
            FellWithHeadshot(alien, player);
}

/// The fight of a player who has no auto-play yet and never misses, until an introduction's card shows (the
/// scenario taps it away and fights on) or the mission ends.
void FightAsSharpshooter(Engine::DriveSession& session) {
    auto events = DriveSteps::FromLoadedScenes<Tarnwick::Core::EventAggregator>();
    if (!events || !DriveSteps::FromLoadedScenes<PlayerController>())
        throw DriveFailure("mission sharpshooter: no mission is running");
    bool ended = false;
    Engine::Disposable watch =
        events->Subscribe<MissionEndedEvent>([&ended](const Ref<MissionEndedEvent>&) { ended = true; });
    for (double fought = 0; fought < kLongestFight; fought += kSharpshooterStep) {
        if (ended || IntroductionShows()) return;
        FellWithinReach();
        session.Pass(kSharpshooterStep);
    }
    throw DriveFailure("mission sharpshooter: the mission has not ended after ten minutes");
}

void CheckPassives(const Engine::ScenarioStep& step) {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player || !player->passiveSkills()) throw DriveFailure("mission passives: the player has no passive skills");
    std::vector<std::string> expected, seen;
    for (size_t i = 1; i < step.words.size(); ++i) expected.push_back(step.Word(i).text);
    for (const auto& mechanic : player->passiveSkills()->activeSkills()) {
        std::string name = mechanic->GetType().name;
        if (name.starts_with("Kelvo::")) name.erase(0, 7);
        seen.push_back(name);
    }
    if (seen == expected) return;
    std::string shown;
    for (const std::string& name : seen) shown += " " + name;
    throw DriveFailure("mission passives: the running ones are" + (shown.empty() ? std::string(" none") : shown));
}

void UseAbility() {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player || !player->abilityController()) throw DriveFailure("mission: the player has no ability");
    player->abilityController()->StartAbility();
}

void ShowLighting(Engine::DriveSession& session, const std::string& scenario) {
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            if (auto lighting = root->GetComponentInChildren<SceneLightning>(false)) {
                lighting->LoadAsync(scenario).Forget();
                session.Frame();
                if (!lighting->scenario() || lighting->scenario()->name() != scenario)
                    throw DriveFailure("mission: the map has no lighting scenario " + scenario);
                return;
            }
    throw DriveFailure("mission: no map with lighting scenarios is loaded");
}

/// Every enemy path of the loaded maps leads over their navigation meshes, waypoint by waypoint.
void CheckPathsWalkable() {
    std::vector<std::string> problems;
    bool any = false;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded()) {
        any = any || EnemyPathCheck::HasPaths(*scene);
        for (std::string& problem : EnemyPathCheck::Problems(*scene)) problems.push_back(std::move(problem));
    }
    if (!any) throw DriveFailure("mission paths walkable: the running mission sends no enemy along a path");
    if (problems.empty()) return;
    std::string text = "mission paths walkable:";
    for (const std::string& problem : problems) text += "\n  " + problem;
    throw DriveFailure(text);
}

void CheckTime(const std::string& expected) {
    const float scale = Engine::Time::timeScale();
    float wanted = 0;
    if (expected == "running")
        wanted = 1;
    else if (expected != "stopped") {
        try {
            wanted = std::stof(expected);
        } catch (const std::exception&) {
            throw DriveFailure("mission time: stopped, running or a scale, not \"" + expected + "\"");
        }
    }
    if (std::abs(scale - wanted) > 0.01f) throw DriveFailure(fmt::format("mission time: it runs at {}", scale));
}

void CheckChallenges(const Engine::ScenarioStep& step) {
    auto manager = DriveSteps::FromLoadedScenes<ChallengesManager>();
    if (!manager) throw DriveFailure("mission: the game scene has no challenges");
    std::vector<std::string> expected, seen;
    for (size_t i = 1; i < step.words.size(); ++i) expected.push_back(step.Word(i).text);
    for (const Ref<Challenge>& challenge : manager->challenges()) seen.push_back(challenge->text());
    if (seen == expected) return;
    std::string shown;
    for (const std::string& text : seen) shown += " \"" + text + "\"";
    throw DriveFailure("mission: the challenges read" + (shown.empty() ? std::string(" nothing") : shown));
}

void LaunchCampaignMission(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() < 3) throw DriveFailure("mission campaign: give a mission id and a hero");
    int id = 0;
    try {
        id = std::stoi(step.Word(1).text);
    } catch (const std::exception&) {
        throw DriveFailure("mission campaign: \"" + step.Word(1).text + "\" is not a mission id");
    }
    auto campaign = DriveSteps::FromLoadedScenes<CampaignManager>();
    auto heroes = DriveSteps::FromLoadedScenes<HeroManager>();
    if (!campaign || !heroes) throw DriveFailure("mission campaign: the core scene is not loaded");
    Ref<CampaignMission> mission = campaign->areCampaignsCreated() ? campaign->GetCampaign(id) : nullptr;
    if (!mission) throw DriveFailure("mission campaign: the campaign has no mission " + std::to_string(id));
    Ref<Hero> team[3];
    for (size_t i = 2; i < step.words.size() && i < 5; ++i) team[i - 2] = HeroNamed(*heroes, step.Word(i).text);
    mission->SetSquad(team[0], team[1], team[2]);
    WatchMission();
    campaign->LoadMission(mission).Forget();
    session.Frame();
}

/// A thrower's projectile still in its hand ("held"), one in flight ("flying"), or a bottle in flight ("molotov");
/// none while there is no such, or no mission yet: a mission still loading has its throwers to come.
Ref<DestroyableObject> ThrownProjectile(const std::string& what) {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) return {};
    if (what == "held") {
        for (const Ref<Zombie>& alien : spawner->aliens()) {
            auto thrower = alien && alien->isAlive() ? alien->behaviour().As<ThrowerZombieBehaviour>() : nullptr;
            auto projectile = thrower ? thrower->heldProjectile() : nullptr;
            if (projectile && !projectile->isLaunched() && projectile->destroyableObject()->isAlive())
                return projectile->destroyableObject();
            auto brute = alien && alien->isAlive() ? alien->behaviour().As<EliteBruteBehaviour>() : nullptr;
            auto grenade = brute ? brute->heldGrenade() : nullptr;
            if (grenade && !grenade->isExploded() && grenade->destroyableObject()) return grenade->destroyableObject();
        }
        return {};
    }
    for (const Ref<IGameEntity>& entity : spawner->gameEntities())
        if (auto projectile = entity.As<DamagingProjectile>();
            projectile && projectile->isLaunched() && projectile->destroyableObject()->isAlive() &&
            (what != "molotov" || projectile.As<DamagingProjectileMolotov>()))
            return projectile->destroyableObject();
    return {};
}

/// Waits for a projectile the named enemy has launched, as the player sees it come.
void AwaitFired(Engine::DriveSession& session, const std::string& name) {
    const auto fired = [&name] {
        auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
        if (spawner)
            for (const Ref<IGameEntity>& entity : spawner->gameEntities())
                if (auto projectile = entity.As<DamagingProjectile>(); projectile && projectile->isLaunched())
                    if (auto owner = projectile->damageOwner().As<Zombie>();
                        owner && owner->gameObject().name() == name)
                        return true;
        return false;
    };
    if (!session.WaitUntil(fired, 10)) throw DriveFailure("mission fired: " + name + " fired nothing within 10 s");
}

/// Waits for the named enemy to stand where its introduction would begin, were its kind new.
void AwaitInView(Engine::DriveSession& session, const std::string& name) {
    const auto seen = [&name] {
        auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
        auto player = DriveSteps::FromLoadedScenes<PlayerController>();
        const auto& detector = player ? player->zombieDetector() : nullptr;
        const auto& camera = player && player->gameCamera() ? player->gameCamera()->mainCamera() : nullptr;
        if (!spawner || !detector || !camera) return false;
        for (const Ref<Zombie>& alien : spawner->aliens())
            if (alien && alien->isAlive() && alien->gameObject().name() == name && detector->HasDetectedAlien(alien) &&
                IntroductionControllerEnemy::IsAlienFullyVisible(*alien, *camera))
                return true;
        return false;
    };
    if (!session.WaitUntil(seen, 60)) throw DriveFailure("mission in view: " + name + " was not seen whole in 60 s");
}

Ref<AllyVehicle> Vehicle() {
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (Ref<AllyVehicle> vehicle : root->GetComponentsInChildren<AllyVehicle>())
                if (vehicle->vehicleMovement()) return vehicle;
    throw DriveFailure("mission vehicle: the mission has no ally vehicle");
}

/// Waits for the ally vehicle to stand, short of the end of its route.
void AwaitVehicleStop(Engine::DriveSession& session) {
    auto vehicle = Vehicle();
    const auto speed = [&vehicle] { return glm::length(vehicle->vehicleMovement()->velocity()); };
    if (!session.WaitUntil([&] { return speed() < 0.05f; }, 60))
        throw DriveFailure("mission vehicle stops: the vehicle did not halt within a minute");
    if (vehicle->vehicleMovement()->endReached())
        throw DriveFailure("mission vehicle stops: the vehicle halted at its route's end, not at a checkpoint");
}

/// Waits for the mission's keep-out zone to blink up, as it does when an enemy gets in.
void AwaitZoneBlink(Engine::DriveSession& session) {
    std::vector<Ref<AllyZone>> zones;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (Ref<AllyZone> zone : root->GetComponentsInChildren<AllyZone>()) zones.push_back(zone);
    if (zones.empty()) throw DriveFailure("mission zone blinks: the mission has no zone");
    const auto blinks = [&] {
        return std::any_of(zones.begin(), zones.end(),
                           [](const Ref<AllyZone>& zone) { return zone && zone->blinkAmount() >= 0.5f; });
    };
    if (!session.WaitUntil(blinks, 60))
        throw DriveFailure("mission zone blinks: the zone did not blink within a minute");
}

bool IsThrown(const std::string& what) { return what == "held" || what == "flying" || what == "molotov"; }

/// Waits for a thrower's projectile without shooting it, for a picture of it.
void AwaitThrown(Engine::DriveSession& session, const std::string& what) {
    if (!IsThrown(what)) throw DriveFailure("mission await: held, flying or molotov, not \"" + what + "\"");
    if (!session.WaitUntil([&] { return static_cast<bool>(ThrownProjectile(what)); }, 30))
        throw DriveFailure("mission await: no projectile was " + what + " within 30 s");
}

/// What the player aims a shot at by name: an enemy of the spawner first, then any object of the scenes.
Ref<DestroyableObject> NamedTarget(const std::string& name) {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (spawner && name == "barrel") {
        for (const Ref<IGameEntity>& entity : spawner->gameEntities())
            if (auto barrel = entity.As<Barrel>(); barrel && barrel->destroyableObject()->isAlive())
                return barrel->destroyableObject();
        return {};
    }
    if (spawner)
        for (const Ref<Zombie>& alien : spawner->aliens())
            if (alien && alien->isAlive() && alien->gameObject().name() == name) return alien->destroyableObject();
    auto object = Engine::GameObject::Find(name);
    return object ? object->GetComponent<DestroyableObject>() : nullptr;
}

/// A shot of the player's that takes all the target's health; a projectile is waited for.
void Shoot(Engine::DriveSession& session, const std::string& what) {
    Ref<DestroyableObject> target;
    if (IsThrown(what)) {
        session.WaitUntil([&] { return static_cast<bool>(target = ThrownProjectile(what)); }, 30);
        if (!target && !DriveSteps::FromLoadedScenes<ZombieSpawner>())
            throw DriveFailure("mission shoot: no mission is running");
        if (!target) throw DriveFailure("mission shoot: no projectile was " + what + " within 30 s");
    } else if (!(target = NamedTarget(what))) {
        throw DriveFailure("mission shoot: nothing destroyable is named \"" + what + "\"");
    }
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    DamageInfo hit;
    hit.damageAmount = target->actualHP();
    hit.damageFrom = player;
    hit.type = DamageInfo::Common;
    hit.hitPosition = target->GetCenterPosition();
    target->DoDamage(hit);
}

/// Waits for the player to stand at a stop of his route that holds him while walkers are left, checks that he
/// stays there for two seconds, then kills them and sees him ride on.
void AwaitHalt(Engine::DriveSession& session) {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    auto path = player ? player->pathMovement() : nullptr;
    if (!player || !spawner || !path || !player->restrictions())
        throw DriveFailure("mission halts: no mission with a route is running");
    const auto still = [&] { return glm::length(player->velocity()) < 0.01f; };
    const auto held = [&] {
        const auto& aliens = spawner->aliens();
        const bool left = std::any_of(aliens.begin(), aliens.end(),
                                      [](const Ref<Zombie>& alien) { return alien && alien->isAlive(); });
        return left && still() && player->restrictions()->HasBlockingCheckpoint(path->pathLocation());
    };
    if (!session.WaitUntil(held, 60)) throw DriveFailure("mission halts: the player never stood at a stop");
    const Engine::Vector3 at = player->transform().position();
    session.WaitUntil([&] { return !still(); }, 2);
    if (!still() || glm::distance(player->transform().position(), at) > 0.05f)
        throw DriveFailure("mission halts: the player rode on past the stop with walkers left");
    Kill("enemies");
    if (!session.WaitUntil([&] { return !still(); }, 10))
        throw DriveFailure("mission halts: the stop still held the player once its walkers were dead");
}

/// Waits up to three seconds for the view to move as the word says: "bobs" while the player walks, "kicks" off its
/// place as shots push it, "shakes" under a blast.
void CheckCamera(Engine::DriveSession& session, const std::string& what) {
    auto camera = DriveSteps::FromLoadedScenes<GameCamera>();
    if (!camera) throw DriveFailure("mission camera: the mission has no game camera");
    std::function<bool()> moved;
    if (what == "bobs")
        moved = [&] { return glm::length(camera->bobValue()) > 1e-5f; };
    else if (what == "kicks")
        moved = [&] { return glm::length(camera->kickState()) > 1e-4f && !(camera->explosionShakeImpact() > 0); };
    else if (what == "shakes")
        moved = [&] { return camera->explosionShakeImpact() > 0 && glm::length(camera->kickState()) > 1e-4f; };
    else
        throw DriveFailure("mission camera: bobs, kicks or shakes");
    if (!session.WaitUntil(moved, 3)) throw DriveFailure("mission camera: the view never " + what + " within 3 s");
}

float Degrees(const std::string& axis, const std::string& word) {
    try {
        return std::stof(word);
    } catch (const std::exception&) {
        throw DriveFailure("mission camera " + axis + ": not a number of degrees: " + word);
    }
}

/// The view's pitch or yaw, within a degree of what the scenario says, or between two bounds.
void CheckCameraAngle(const Engine::ScenarioStep& step) {
    auto camera = DriveSteps::FromLoadedScenes<GameCamera>();
    if (!camera) throw DriveFailure("mission camera: the mission has no game camera");
    const std::string& axis = step.Word(1).text;
    if (axis != "pitch" && axis != "yaw") throw DriveFailure("mission camera: pitch or yaw");
    const float low = Degrees(axis, step.Word(2).text);
    const float high = step.words.size() > 3 ? Degrees(axis, step.Word(3).text) : low;
    const float seen = axis == "pitch" ? camera->pitch() : camera->yaw();
    if (seen < low - 1 || seen > high + 1)
        throw DriveFailure("mission camera: the " + axis + " is " + std::to_string(seen) + " degrees");
}

/// Waits up to 30 s for the view to face between two bounds of yaw, in degrees from the world's forward (z),
/// positive to the right and within (-180, 180]: read from where the camera looks in the world, whatever turned it.
void AwaitViewYaw(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    auto camera = DriveSteps::FromLoadedScenes<GameCamera>();
    if (!camera) throw DriveFailure("mission view: the mission has no game camera");
    const float low = Degrees("yaw", step.Word(2).text);
    const float high = Degrees("yaw", step.Word(3).text);
    float seen = 0;
    const auto facing = [&] {
        if (!camera) return false;
        const Engine::Vector3 forward = camera->forward();
        seen = glm::degrees(std::atan2(forward.x, forward.z));
        return seen >= low && seen <= high;
    };
    if (!session.WaitUntil(facing, 30)) {
        if (!camera)
            throw DriveFailure("mission view yaw: the mission ended, the view last facing " + std::to_string(seen));
        throw DriveFailure("mission view yaw: the view faces " + std::to_string(seen) + " degrees");
    }
}

int Count(const std::string& word, const char* step);

template <class THazard>
int ActiveHazards() {
    int active = 0;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            active += static_cast<int>(root->GetComponentsInChildren<THazard>(false).size());
    return active;
}

void CheckHazards(const std::string& kind, const std::string& count) {
    int active = 0;
    if (kind == "fire")
        active = ActiveHazards<FireController>();
    else if (kind == "gas")
        active = ActiveHazards<GasCloudController>();
    else if (kind == "acid")
        active = ActiveHazards<AcidPuddleController>();
    else if (kind == "healing")
        active = ActiveHazards<BloaterAcidPuddleController>();
    else
        throw DriveFailure("mission hazards: fire, gas, acid or healing, not \"" + kind + "\"");
    if (active < Count(count, "hazards"))
        throw DriveFailure(fmt::format("mission hazards: {} {} hazards lie in the street", active, kind));
}

template <class THazard>
void AddVolumes(std::vector<Ref<DestroyableObjectsTrigger>>& volumes) {
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (const Ref<THazard>& hazard : root->GetComponentsInChildren<THazard>(false))
                if (hazard->volume()) volumes.push_back(hazard->volume());
}

std::vector<Ref<DestroyableObjectsTrigger>> HazardVolumes(const std::string& kind) {
    std::vector<Ref<DestroyableObjectsTrigger>> volumes;
    if (kind == "fire")
        AddVolumes<FireController>(volumes);
    else if (kind == "gas")
        AddVolumes<GasCloudController>(volumes);
    else if (kind == "acid")
        AddVolumes<AcidPuddleController>(volumes);
    else if (kind == "healing")
        AddVolumes<BloaterAcidPuddleController>(volumes);
    else
        throw DriveFailure("mission hazards: fire, gas, acid or healing, not \"" + kind + "\"");
    return volumes;
}

/// An object's health as a frame left it.
struct SeenHealth {
    Ref<DestroyableObject> object;
    uint32_t life = 0;
    float health = 0;
};

/// A healing puddle heals an enemy in the frame that finds it stepping in, so the health each enemy had at the frame
/// before is what the rise is measured from.
bool HealedInPuddle(std::map<const DestroyableObject*, SeenHealth>& before) {
    bool seen = false;
    for (const Ref<DestroyableObjectsTrigger>& volume : HazardVolumes("healing"))
        for (const Ref<DestroyableObject>& object : volume->detectedObjects()) {
            if (!object || !object->isAlive()) continue;
            const auto was = before.find(object.get());
            if (was != before.end() && was->second.life == object->lifeNumber() &&
                object->actualHP() > was->second.health)
                seen = true;
        }
    before.clear();
    if (auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>())
        for (const Ref<Zombie>& alien : spawner->aliens())
            if (auto object = alien->destroyableObject(); object && object->isAlive())
                before[object.get()] = {object, object->lifeNumber(), object->actualHP()};
    return seen;
}

/// Waits for a hazard of the kind to act on the side it is for: fire and gas take health from anyone standing in
/// them, acid only from enemies, and a healing puddle gives an enemy health back. (What else changes the health of
/// those standing in it, such as the player's shots, is the scenario's to hold back.)
void AwaitHazardActs(Engine::DriveSession& session, const std::string& kind) {
    const bool heals = kind == "healing";
    const bool enemiesOnly = heals || kind == "acid";
    // Who stood in a hazard of the kind at the last frame, as they were then; for healing, every enemy.
    std::map<const DestroyableObject*, SeenHealth> standing;
    const auto acted = [&] {
        if (heals) return HealedInPuddle(standing);
        bool seen = false;
        for (const auto& [key, was] : standing) {
            // A death counts as a loss: an enemy of a test mission has one hit point.
            const bool died = was.object->lifeNumber() != was.life || !was.object->isAlive();
            const float change = (died ? 0 : was.object->actualHP()) - was.health;
            if (change < 0) seen = true;
        }
        standing.clear();
        for (const Ref<DestroyableObjectsTrigger>& volume : HazardVolumes(kind))
            for (const Ref<DestroyableObject>& object : volume->detectedObjects()) {
                if (!object || !object->isAlive()) continue;
                if (enemiesOnly && !(object->owner() && object->owner().As<Zombie>())) continue;
                standing[object.get()] = {object, object->lifeNumber(), object->actualHP()};
            }
        return seen;
    };
    if (!session.WaitUntil(acted, 20))
        throw DriveFailure("mission hazards " + kind + " acts: within 20 s, no " + kind + " hazard " +
                           (heals         ? "healed an enemy"
                            : enemiesOnly ? "hurt an enemy"
                                          : "hurt anyone") +
                           " standing in it");
}

void CheckBarrels(const std::string& count) {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    int standing = 0;
    if (spawner)
        for (const Ref<IGameEntity>& entity : spawner->gameEntities())
            if (auto barrel = entity.As<Barrel>(); barrel && barrel->destroyableObject()->isAlive()) ++standing;
    if (standing != Count(count, "barrels"))
        throw DriveFailure(fmt::format("mission barrels: {} barrels stand", standing));
}

/// Switches auto-play on as a player whose campaign has opened it would: the saved choice and the running mission.
std::vector<Ref<AllyCharacter>> Soldiers() {
    std::vector<Ref<AllyCharacter>> soldiers;
    for (const Ref<Engine::Scene>& loaded : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : loaded->roots())
            for (Ref<AllyCharacter> soldier : root->GetComponentsInChildren<AllyCharacter>())
                soldiers.push_back(soldier);
    return soldiers;
}

/// The team's whole health (`left` false) or what is left of it now, as whole points.
void CheckTeamHealth(const std::string& expected, bool left) {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    const auto& setting = player ? player->missionSetting() : Ref<MissionSetting>();
    const auto& target = setting ? setting->attackTarget() : Ref<DestroyableObject>();
    if (!target) throw DriveFailure("mission team health: the running description has no target");
    const float health = left ? std::round(target->actualHP()) : target->maxHP();
    if (health != static_cast<float>(Count(expected, "team health")))
        throw DriveFailure(
            fmt::format("mission team health: the target's {} is {}", left ? "health left" : "health", health));
}

int SquadShotsFired(const std::vector<Ref<AllyCharacter>>& soldiers) {
    int shots = 0;
    for (const Ref<AllyCharacter>& soldier : soldiers) {
        const auto behaviour = soldier->behaviour().As<AllyCharacterBehaviour>();
        if (behaviour && behaviour->weapon()) shots += behaviour->weapon()->shotsFired;
    }
    return shots;
}

/// Within 30 s the player's weapon fires that many shots more, and is never reloading meanwhile.
void AwaitPlayerFires(Engine::DriveSession& session, const std::string& count) {
    const int wanted = Count(count, "player fires");
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    const auto weapon = player ? player->weapon() : nullptr;
    if (!weapon) throw DriveFailure("mission player fires: no player holds a weapon");
    const int before = weapon->shotsFired;
    bool reloaded = false;
    const bool fired = session.WaitUntil(
        [&] {
            reloaded = reloaded || weapon->isReloading();
            return reloaded || weapon->shotsFired - before >= wanted;
        },
        30);
    if (reloaded)
        throw DriveFailure(
            fmt::format("mission player fires: the weapon reloads after {} shots", weapon->shotsFired - before));
    if (!fired) throw DriveFailure(fmt::format("mission player fires: {} shots in 30 s", weapon->shotsFired - before));
}

/// Within ten seconds the squad fires that many shots, or its leader walks that many metres along the route.
void AwaitSquad(Engine::DriveSession& session, const std::string& what, float value) {
    const auto soldiers = Soldiers();
    if (what == "fires") {
        const int before = SquadShotsFired(soldiers);
        if (!session.WaitUntil([&] { return SquadShotsFired(soldiers) - before >= value; }, 10))
            throw DriveFailure(
                fmt::format("mission squad fires: {} shots in ten seconds", SquadShotsFired(soldiers) - before));
        return;
    }
    Ref<AllyCharacter> leader;
    for (const Ref<AllyCharacter>& soldier : soldiers)
        if (!leader && soldier->hasFollowers() && soldier->isAlive() && soldier->pathMovement()) leader = soldier;
    if (!leader) throw DriveFailure("mission squad walks: no squad leader on a route is alive");
    const Engine::Vector3 start = leader->transform().position();
    const PathLocation from = leader->pathMovement()->pathLocation();
    const auto walked = [&] {
        return glm::distance(leader->transform().position(), start) >= value &&
               leader->pathMovement()->pathLocation().CompareTo(from) > 0;
    };
    if (!session.WaitUntil(walked, 10))
        throw DriveFailure(fmt::format("mission squad walks: its leader walked {:.1f} m in ten seconds",
                                       glm::distance(leader->transform().position(), start)));
}

void Squad(const std::string& what, const std::string& number) {
    float value = 0;
    try {
        value = std::stof(number);
    } catch (const std::exception&) {
        throw DriveFailure("mission squad: \"" + number + "\" is not a number");
    }
    const auto soldiers = Soldiers();
    if (what == "alive") {
        const auto alive = std::count_if(soldiers.begin(), soldiers.end(), [](auto& s) { return s->isAlive(); });
        if (alive != static_cast<long>(value))
            throw DriveFailure("mission squad: " + std::to_string(alive) + " soldiers are alive");
        return;
    }
    if (what != "hit") throw DriveFailure("mission squad: hit or alive, not \"" + what + "\"");
    for (const Ref<AllyCharacter>& soldier : soldiers)
        if (soldier->hasFollowers() && soldier->isAlive()) {
            DamageInfo hit;
            hit.damageAmount = soldier->destroyableObject()->maxHP() * value / 100;
            soldier->destroyableObject()->DoDamage(hit);
            return;
        }
    throw DriveFailure("mission squad: no squad leader is alive");
}

Ref<AutoPlay> PlayersAutoPlay() {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    auto autoPlay = player ? player->autoPlay() : Ref<AutoPlay>();
    if (!autoPlay) throw DriveFailure("mission: the player has no auto-play");
    return autoPlay;
}

void AutoPlayOn() {
    auto autoPlay = PlayersAutoPlay();
    // A player cannot switch on what the account has not unlocked, nor may a scenario.
    if (autoPlay->isLocked()) throw DriveFailure("mission autoplay: auto-play is locked for this account and mission");
    if (!autoPlay->isEnabled()) autoPlay->SwitchAutoplay();
    if (!autoPlay->isEnabled()) throw DriveFailure("mission: auto-play did not start");
}

void CheckAutoPlay(const std::string& state) {
    if (state != "on" && state != "off") throw DriveFailure("mission autoplay is: on or off");
    const bool on = PlayersAutoPlay()->isEnabled();
    if (on != (state == "on")) throw DriveFailure(std::string("mission: auto-play is ") + (on ? "on" : "off"));
}

std::vector<Ref<Zombie>> LivingEnemies() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("mission: the game has no spawner");
    std::vector<Ref<Zombie>> living;
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->isAlive()) living.push_back(alien);
    return living;
}

int Count(const std::string& word, const char* step) {
    try {
        return std::stoi(word);
    } catch (const std::exception&) {
        throw DriveFailure(std::string("mission ") + step + ": \"" + word + "\" is not a number");
    }
}

/// Runs frames until the condition holds, for at most the game time; false when it never did.
template <class Condition>
bool FramesUntil(Engine::DriveSession& session, double seconds, Condition holds) {
    for (double left = seconds; left > 0;
         left -= Engine::Time::deltaTime() > 0 ? Engine::Time::deltaTime() : 1.0 / 30) {
        if (holds()) return true;
        session.Frame();
    }
    return holds();
}

void CheckCrossed(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    std::set<std::string> wanted, seen;
    for (size_t i = 2; i < step.words.size(); ++i) wanted.insert(step.Word(i).text);
    const auto watchLinks = [&] {
        for (const Ref<Zombie>& alien : LivingEnemies())
            if (alien->movement() && alien->movement()->offMeshLinkState() != OffMeshLinkState::None)
                seen.insert(Engine::TypeOf<OffMeshLinkState>().EnumName(
                    static_cast<int>(alien->movement()->offMeshLinkState())));
        return std::includes(seen.begin(), seen.end(), wanted.begin(), wanted.end());
    };
    if (FramesUntil(session, 60, watchLinks)) return;
    std::string shown;
    for (const auto& state : seen) shown += " " + state;
    throw DriveFailure("mission enemies crossed: only" + (shown.empty() ? std::string(" none") : shown));
}

int OwnPlaces() {
    std::set<const AttackTargetPoint*> places;
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        auto behaviour = alien->behaviour();
        const auto& point = behaviour ? behaviour->attackPoint() : Ref<AttackTargetPoint>();
        if (point && point->occupiedBy().object() == alien.get()) places.insert(point.get());
    }
    return static_cast<int>(places.size());
}

void CheckPlaces(Engine::DriveSession& session, const std::string& count) {
    const int wanted = Count(count, "enemies places");
    const auto surrounded = [&] { return OwnPlaces() >= wanted; };
    if (FramesUntil(session, 60, surrounded)) return;
    throw DriveFailure(fmt::format("mission enemies places: {} places held", OwnPlaces()));
}

int IdleEnemies() {
    int idle = 0;
    for (const Ref<Zombie>& alien : LivingEnemies()) idle += IsIdle(*alien) ? 1 : 0;
    return idle;
}

/// Whether an enemy standing idle is eating or, for "asleep", lying asleep.
bool IdlesAs(const Zombie& alien, const std::string& manner) {
    const auto standing = alien.activeTask().As<IdleTaskStanding>();
    return standing && (manner == "asleep" ? standing->isSleeping() : standing->isEating());
}

void CheckIdleManner(Engine::DriveSession& session, const std::string& manner) {
    if (manner != "eating" && manner != "asleep")
        throw DriveFailure("mission enemies idle: N, eating or asleep, not \"" + manner + "\"");
    const auto seen = [&] {
        for (const Ref<Zombie>& alien : LivingEnemies())
            if (IdlesAs(*alien, manner)) return true;
        return false;
    };
    if (!FramesUntil(session, 10, seen)) throw DriveFailure("mission enemies idle: within 10 s no enemy is " + manner);
}

void CheckIdle(Engine::DriveSession& session, const std::string& count) {
    if (count == "eating" || count == "asleep") return CheckIdleManner(session, count);
    const int wanted = Count(count, "enemies idle");
    if (FramesUntil(session, 10, [&] { return IdleEnemies() == wanted; })) return;
    throw DriveFailure("mission enemies idle: " + std::to_string(IdleEnemies()) + " enemies idle");
}

/// The leaders of the formations that have followers, in the spawner's order.
std::vector<Ref<Navigation::FormationAgent>> FormationLeaders() {
    std::vector<Ref<Navigation::FormationAgent>> leaders;
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        auto agent = alien->movement() ? alien->movement()->formationAgent() : nullptr;
        if (agent && agent->isLeader() && !agent->followers().empty()) leaders.push_back(agent);
    }
    return leaders;
}

void CheckFormations(const std::string& count) {
    const int wanted = Count(count, "formations");
    int joined = 0;
    for (const auto& leader : FormationLeaders()) {
        bool all = true;
        for (const auto& follower : leader->followers()) all = all && follower && follower->inFormation();
        joined += all ? 1 : 0;
    }
    if (joined != wanted)
        throw DriveFailure("mission formations: " + std::to_string(joined) + " formations have gathered");
}

void KillLeader(Engine::DriveSession& session) {
    const auto leaders = FormationLeaders();
    if (leaders.empty()) throw DriveFailure("mission kill leader: no formation has followers");
    const auto formation = leaders.front()->formation();
    auto killed = leaders.front()->GetComponent<Zombie>();
    killed->destroyableObject()->ForceKill();
    const auto ledOn = [&] {
        auto leader = formation->leader();
        auto zombie = leader ? leader->GetComponent<Zombie>() : nullptr;
        return zombie && zombie != killed && zombie->isAlive() && !leader->followers().empty();
    };
    if (!FramesUntil(session, 5, ledOn)) throw DriveFailure("mission kill leader: nobody leads the formation on");
}

/// `mission enemies walked NAME METRES`: the named enemy has gone at least that far from where it came.
void CheckWalked(const std::string& name, const std::string& metres) {
    const float wanted = static_cast<float>(Count(metres, "enemies walked"));
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        if (alien->gameObject().name() != name) continue;
        const Engine::Vector3 from = alien->spawnPosition(), now = alien->transform().position();
        const float walked = glm::length(Engine::Vector2(now.x - from.x, now.z - from.z));
        if (walked >= wanted) return;
        throw DriveFailure("mission enemies walked: " + name + " has gone " + std::to_string(walked) + " m");
    }
    throw DriveFailure("mission enemies walked: no living enemy is called " + name);
}

void CheckAlive(const std::string& count) {
    const auto living = LivingEnemies();
    if (living.size() == static_cast<size_t>(Count(count, "enemies alive"))) return;
    std::string who;
    for (const Ref<Zombie>& alien : living) {
        const Engine::Vector3 at = alien->transform().position();
        who += fmt::format("; {} at {:.1f} {:.1f} {:.1f}", alien->gameObject().name(), at.x, at.y, at.z);
    }
    throw DriveFailure("mission enemies alive: " + std::to_string(living.size()) + " enemies live" + who);
}

/// What `mission enemies mark` saw: where the player stood, and each living enemy with its distance from there.
struct EnemyMarks {
    Engine::Vector3 player{0};
    std::vector<std::pair<Engine::Weak<Zombie>, float>> enemies;
};

EnemyMarks& Marks() {
    static EnemyMarks marks;
    return marks;
}

float Apart(const Zombie& alien, Engine::Vector3 from) {
    const Engine::Vector3 away = alien.transform().position() - from;
    return glm::length(Engine::Vector2(away.x, away.z));
}

void MarkEnemies() {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player || !player->destroyableObject()) throw DriveFailure("mission: there is no player");
    Marks() = {player->destroyableObject()->transform().position(), {}};
    for (const Ref<Zombie>& alien : LivingEnemies()) Marks().enemies.emplace_back(alien, Apart(*alien, Marks().player));
    if (Marks().enemies.empty()) throw DriveFailure("mission enemies mark: no enemy lives");
}

/// `mission enemies pushed METRES`: within ten seconds every marked enemy that still lives has stood at least
/// that much farther from the player's marked place than at the mark. The place, not the player: a player on a
/// route walks on after the push.
void CheckPushed(Engine::DriveSession& session, const std::string& metres) {
    const float wanted = static_cast<float>(Count(metres, "enemies pushed"));
    const auto& marked = Marks().enemies;
    if (marked.empty()) throw DriveFailure("mission enemies pushed: no enemy was marked");
    std::vector<float> gained(marked.size(), -1e9f);
    const auto allPushed = [&] {
        bool all = true;
        for (size_t i = 0; i < marked.size(); ++i) {
            auto alien = marked[i].first.Lock();
            if (!alien || !alien->isAlive()) continue;
            gained[i] = std::max(gained[i], Apart(*alien, Marks().player) - marked[i].second);
            all = all && gained[i] >= wanted;
        }
        return all;
    };
    if (FramesUntil(session, 10, allPushed)) return;
    std::string least;
    for (size_t i = 0; i < marked.size(); ++i)
        if (auto alien = marked[i].first.Lock(); alien && alien->isAlive() && gained[i] < wanted)
            least += fmt::format("; {} {:.1f} m", alien->gameObject().name(), gained[i]);
    throw DriveFailure("mission enemies pushed: not all went back" + least);
}

void EnemiesStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(1).text;
    if (what == "alive" && step.words.size() == 3) return CheckAlive(step.Word(2).text);
    if (what == "crossed") return CheckCrossed(session, step);
    if (what == "mark" && step.words.size() == 2) return MarkEnemies();
    if (what == "pushed" && step.words.size() == 3) return CheckPushed(session, step.Word(2).text);
    if (what == "walked" && step.words.size() == 4) return CheckWalked(step.Word(2).text, step.Word(3).text);
    if (what == "places" && step.words.size() == 3) return CheckPlaces(session, step.Word(2).text);
    if (what == "idle" && step.words.size() == 3) return CheckIdle(session, step.Word(2).text);
    if (what == "round" && step.words.size() == 3) return EnemyDriveSteps::AwaitWalkRound(session, step.Word(2).text);
    if (what == "struck" && (step.words.size() == 3 || (step.words.size() == 4 && step.Word(3).text == "moving")))
        return EnemyDriveSteps::AwaitStrikes(session, step.Word(2).text, step.words.size() == 4);
    throw DriveFailure(
        "mission enemies: alive N, crossed STATE..., places N, idle N, round OBJECT, struck N [moving], mark, "
        "pushed METRES or walked NAME METRES");
}

/// Plays a mission on its map without the menus, the heroes named from word `firstHero` on leading it.
template <class TMission>
void LaunchOnMap(Engine::DriveSession& session, const std::string& scene, const Ref<TMission>& mission,
                 const Engine::ScenarioStep& step, size_t firstHero) {
    auto missions = DriveSteps::FromLoadedScenes<MissionManager>();
    auto heroes = DriveSteps::FromLoadedScenes<HeroManager>();
    if (!missions || !heroes) throw DriveFailure("mission: the core scene is not loaded");
    Ref<Hero> team[3];
    for (size_t i = firstHero; i < step.words.size() && i < firstHero + 3 && step.Word(i).text != "full"; ++i)
        team[i - firstHero] = HeroNamed(*heroes, step.Word(i).text);
    mission->SetSquad(team[0], team[1], team[2]);
    missions->SelectMission(mission.template As<IMission>());
    WatchMission();
    // The maps go before the game scene whose services they use; a map of an earlier step goes too, and so does
    // the menu that an earlier mission's end led to, as a mission started from the menu replaces it.
    for (const Ref<Engine::Scene>& loaded : std::vector(Engine::SceneManager::loaded()))
        if (loaded->key() == scene || loaded->key().starts_with("scenes/missions/") ||
            loaded->key() == missions->MenuScene())
            Engine::SceneManager::Unload(*loaded);
    for (const Ref<Engine::Scene>& loaded : std::vector(Engine::SceneManager::loaded()))
        if (loaded->key() == "scenes/start/kelvoGameScene") Engine::SceneManager::Unload(*loaded);
    Engine::SceneManager::Load("scenes/start/kelvoGameScene", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::Load(scene, Engine::LoadSceneMode::Additive);
    session.Frame();
}

/// A titan fight on a map: `mission titan SCENE NUMBER RARITY [KIND] HERO...`.
void PlayTitanMap(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() < 5) throw DriveFailure("mission titan: give a scene, a mission number, a rarity and a hero");
    const std::string& rarityName = step.Word(3).text;
    const auto& values = Engine::TypeOf<Alliances::TitanRarity>().enumValues;
    const auto rarity = std::find_if(values.begin(), values.end(), [&rarityName](const Engine::EnumValue& value) {
        return value.name == rarityName;
    });
    if (rarity == values.end()) throw DriveFailure("mission titan: \"" + rarityName + "\" is no titan rarity");
    // The titan's kind may follow the rarity; the heroes come after it.
    const auto& kinds = Engine::TypeOf<Alliances::TitanType>().enumValues;
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&step](const Engine::EnumValue& value) { return value.name == step.Word(4).text; });
    const bool named = kind != kinds.end();
    const std::string& scene = step.Word(1).text;
    TitanMissionsConfigRow row;
    row.Deserialize({{"missionId", "titanTest"},
                     {"Type", named ? kind->name : std::string("None")},
                     {"levelMission", std::to_string(Count(step.Word(2).text, "number"))},
                     {"sceneName", scene},
                     {"heroType", "Assault"},
                     {"timeLimit", "0"}});
    auto mission = Engine::New<TitanMission>(row);
    mission->SetTitanRarity(static_cast<Alliances::TitanRarity>(rarity->value));
    LaunchOnMap(session, scene, mission, step, named ? 5 : 4);
}

/// `mission arena SCENE NUMBER REACHED MAX HERO...`: the map's mission as the developer's arena test mission.
void LaunchArena(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() < 6) throw DriveFailure("mission arena: give a scene, a number, two waves and a hero");
    auto launcher = DriveSteps::FromLoadedScenes<MissionLaunchHelper>();
    if (!launcher) throw DriveFailure("mission arena: the core scene has no mission launcher");
    MissionLaunchHelper::MissionLaunchSettings settings;
    settings.SetDefaultProbabilities();
    settings.isArena = true;
    // The launcher names a map as its description does, without the scenes' folder.
    const std::string& scene = step.Word(1).text;
    settings.scenePath = scene.substr(scene.rfind('/') + 1);
    settings.missionNumber = Count(step.Word(2).text, "arena");
    settings.arenaStartWave = Count(step.Word(3).text, "arena");
    settings.arenaMaxWave = Count(step.Word(4).text, "arena");
    auto mission = launcher->CreateMission(settings).As<MissionLaunchHelper::SimpleMissionArena>();
    LaunchOnMap(session, step.Word(1).text, mission, step, 5);
}

void MissionStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() == 2 && step.Word(0).text == "titan" && step.Word(1).text == "landed")
        return TitanDriveSteps::CheckLanded(session);
    if (step.words.size() == 2 && step.Word(0).text == "titan" && step.Word(1).text == "levelup")
        return TitanDriveSteps::LevelUp(session);
    if (step.words.size() == 3 && step.Word(0).text == "titan" && step.Word(1).text == "drones" &&
        step.Word(2).text == "down")
        return TitanDriveSteps::ShootDronesDown(session);
    if (step.words.size() == 3 && step.Word(0).text == "titan" && step.Word(1).text == "shows")
        return TitanDriveSteps::CheckShows(session, step.Word(2).text);
    if (!step.words.empty() && step.Word(0).text == "titan") return PlayTitanMap(session, step);
    if (step.words.size() >= 2 && step.Word(0).text == "enemies") return EnemiesStep(session, step);
    if (step.words.size() == 2 && step.Word(0).text == "formations") return CheckFormations(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "kill" && step.Word(1).text == "leader")
        return KillLeader(session);
    if (!step.words.empty() && step.Word(0).text == "campaign") return LaunchCampaignMission(session, step);
    if (step.words.size() >= 6 && step.Word(0).text == "arena") return LaunchArena(session, step);
    if (step.words.size() == 2 && step.Word(0).text == "elite")
        return BossDriveSteps::Elite(session, step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "boss" && BossDriveSteps::Names(step.Word(1).text))
        return BossDriveSteps::Boss(session, step.Word(1).text, step.Word(1).text == "beat");
    if (!step.words.empty() && (step.Word(0).text == "arena" || step.Word(0).text == "boss"))
        return ArenaDriveSteps::Run(session, step);
    if (step.words.size() == 1 && step.Word(0).text == "sharpshooter") return FightAsSharpshooter(session);
    if (step.words.size() == 1 && step.Word(0).text == "autoplay") return AutoPlayOn();
    if (step.words.size() == 3 && step.Word(0).text == "autoplay" && step.Word(1).text == "is")
        return CheckAutoPlay(step.Word(2).text);
    if (step.words.size() == 3 && step.Word(0).text == "wingmen" && step.Word(1).text == "target" &&
        step.Word(2).text == "other")
        return WingmenDriveSteps::CheckTargetsLeft(session);
    if (step.words.size() == 2 && step.Word(0).text == "wingmen" && step.Word(1).text == "shown")
        return WingmenDriveSteps::CheckFigures();
    if (!step.words.empty() && step.Word(0).text == "loaded") return CheckLoaded(step);
    if (step.words.size() == 2 && step.Word(0).text == "map") return CheckMap(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "ended") return CheckEnded(step);
    if (step.words.size() == 2 && step.Word(0).text == "kill") return Kill(step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "team" && step.Word(1).text == "health")
        return CheckTeamHealth(step.Word(2).text, false);
    if (step.words.size() == 4 && step.Word(0).text == "team" && step.Word(1).text == "health" &&
        step.Word(2).text == "left")
        return CheckTeamHealth(step.Word(3).text, true);
    if (step.words.size() == 3 && step.Word(0).text == "player" && step.Word(1).text == "fires")
        return AwaitPlayerFires(session, step.Word(2).text);
    if (step.words.size() == 1 && step.Word(0).text == "ability") return UseAbility();
    if (!step.words.empty() && step.Word(0).text == "challenges") return CheckChallenges(step);
    if (step.words.size() == 2 && step.Word(0).text == "headshots") return KillWithHeadshots(step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "line" && step.Word(1).text == "up")
        return LineUp(step.Word(2).text);
    if (!step.words.empty() && step.Word(0).text == "passives") return CheckPassives(step);
    if (step.words.size() == 2 && step.Word(0).text == "lighting") return ShowLighting(session, step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "paths" && step.Word(1).text == "walkable")
        return CheckPathsWalkable();
    if (step.words.size() == 2 && step.Word(0).text == "time") return CheckTime(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "camera") return CheckCamera(session, step.Word(1).text);
    if (step.words.size() == 1 && step.Word(0).text == "halts") return AwaitHalt(session);
    if (step.words.size() == 4 && step.Word(0).text == "view" && step.Word(1).text == "yaw")
        return AwaitViewYaw(session, step);
    if ((step.words.size() == 3 || step.words.size() == 4) && step.Word(0).text == "camera")
        return CheckCameraAngle(step);
    if (step.words.size() == 1 && step.Word(0).text == "armour") return EnemyDriveSteps::ShootArmourOff(session);
    if (step.words.size() == 1 && step.Word(0).text == "crawl") return EnemyDriveSteps::MakeAWalkerCrawl(session);
    if (step.words.size() == 1 && step.Word(0).text == "fell") return EnemyDriveSteps::FellOneInView();
    if (step.words.size() == 2 && step.Word(0).text == "stun") return EnemyDriveSteps::StunNearest(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "reuse")
        return EnemyDriveSteps::KillAndReuse(session, step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "shoot") return Shoot(session, step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "barrels") return CheckBarrels(step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "hazards" && step.Word(2).text == "acts")
        return AwaitHazardActs(session, step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "hazards")
        return CheckHazards(step.Word(1).text, step.Word(2).text);
    if (step.words.size() == 2 && step.Word(0).text == "await") return AwaitThrown(session, step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "fired") return AwaitFired(session, step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "in" && step.Word(1).text == "view")
        return AwaitInView(session, step.Word(2).text);
    if (step.words.size() == 2 && step.Word(0).text == "vehicle" && step.Word(1).text == "stops")
        return AwaitVehicleStop(session);
    if (step.words.size() == 2 && step.Word(0).text == "zone" && step.Word(1).text == "blinks")
        return AwaitZoneBlink(session);
    if (step.words.size() == 3 && step.Word(0).text == "state")
        return EnemyDriveSteps::AwaitState(session, step.Word(1).text, step.Word(2).text);
    if (step.words.size() == 2 && step.Word(0).text == "aim") return EnemyDriveSteps::AimAt(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "burst")
        return EnemyDriveSteps::AwaitBurst(session, step.Word(1).text);
    if (step.words.size() == 3 && step.Word(0).text == "part")
        return EnemyDriveSteps::ShootPart(step.Word(1).text, step.Word(2).text);
    if (step.words.size() == 3 && step.Word(0).text == "squad" &&
        (step.Word(1).text == "fires" || step.Word(1).text == "walks"))
        return AwaitSquad(session, step.Word(1).text, static_cast<float>(Count(step.Word(2).text, "squad")));
    if (step.words.size() == 3 && step.Word(0).text == "squad") return Squad(step.Word(1).text, step.Word(2).text);
    if (step.words.size() < 3) throw DriveFailure("mission: give a scene, a mission number and a hero");
    const int number = Count(step.Word(1).text, "number");
    const std::string& scene = step.Word(0).text;
    auto mission = Engine::New<CampaignMission>(number, false, scene.substr(scene.find_last_of('/') + 1));
    // Its texts in the player's language and its map's metadata, as the campaign's own missions have them.
    mission->Construct({}, {DriveSteps::FromLoadedScenes<Tarnwick::Core::LocalizationModule>()}, {});
    mission->ConfigBasedMission::Construct({}, {DriveSteps::FromLoadedScenes<MissionManager>()}, {});
    // A test mission has no table row, so its enemies stand at one hit point and deal nothing; "full" gives them
    // their kinds' own health and damage, for fights that must last (bosses).
    if (step.Word(step.words.size() - 1).text == "full") {
        mission->enemyHpCoefficient(1);
        mission->enemyDamageCoefficient(1);
    }
    LaunchOnMap(session, scene, mission, step, 2);
}

const Engine::DriveStepRegistration g_Step{
    "mission",
    "mission SCENE NUMBER HERO... [full] | mission titan SCENE NUMBER RARITY [KIND] HERO... | mission titan "
    "landed|levelup | "
    "mission "
    "titan shows MECHANIC | mission titan drones down | mission "
    "campaign ID HERO... | mission "
    "loaded P... | mission map NAME | mission ended STATE | mission kill enemies|player|target | mission team health "
    "[left] N | "
    "mission player fires N | "
    "mission ability | mission autoplay [is on|off] | mission wingmen target other | mission wingmen shown | "
    "mission shoot "
    "NAME|barrel|held|flying|molotov | "
    "mission await held|flying|molotov | mission aim NAME | mission burst NAME | mission hazards KIND N|acts | "
    "mission barrels N | mission fired NAME | mission in view NAME | mission vehicle stops | mission zone blinks | "
    "mission lighting SCENARIO | mission time stopped|running|SCALE | mission camera bobs|kicks|shakes | mission "
    "camera "
    "pitch|yaw DEGREES | mission challenges "
    "TEXT... | "
    "mission headshots N|all | mission line up N | mission passives NAME... | mission armour | mission crawl | "
    "mission reuse N | mission enemies alive N | mission enemies crossed STATE... | mission enemies places N | "
    "mission enemies idle N|eating|asleep | "
    "mission enemies round OBJECT | mission enemies struck N [moving] | mission enemies mark | "
    "mission enemies pushed METRES | mission formations N | mission kill leader | mission squad hit PERCENT | mission "
    "squad alive N | "
    "mission squad fires N | mission squad walks METRES | "
    "mission arena SCENE NUMBER REACHED MAX HERO... | "
    "mission arena wave N|clear|boss|kill boss|deaths N | mission boss bubble N|kills N|open | "
    "mission halts | mission view yaw LOW HIGH | mission elite "
    "kamikaze|kamikaze-shot|shadow|grenade|grenade-shot|shield | mission boss "
    "riot|shadow|stun|stun-dead-hand|bloater|beat",
    MissionStep};

}  // namespace

}  // namespace Kelvo
