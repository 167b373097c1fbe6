#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/hud/abilities/AbilitiesInfoGui.h"
#include "game/mission/hud/abilities/AbilityInfoGui.h"
#include "game/mission/hud/damage/DamageNumberGui.h"
#include "game/mission/hud/damage/SpecialHitGui.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/hud/healthbars/HealthBarIndicator.h"
#include "game/mission/hud/hitmarks/HitmarkGui.h"
#include "game/mission/hud/indicators/AlienIndicatorGuiRecord.h"
#include "game/mission/hud/indicators/AlienIndicatorsGui.h"
#include "game/mission/hud/indicators/DefendObjectIndicator.h"
#include "game/mission/hud/indicators/PartIndicators.h"
#include "game/mission/hud/overlays/BloodEffectGui.h"
#include "game/mission/hud/overlays/DamageIndicationRecord.h"
#include "game/mission/hud/overlays/ScratchIndicationRecord.h"
#include "game/mission/hud/progress/BossMissionProgressGui.h"
#include "game/mission/hud/progress/MissionProgressGui.h"
#include "game/mission/hud/progress/TitanBossHealthGui.h"
#include "game/mission/hud/reloading/ReloadingMinigameGui.h"
#include "game/mission/hud/weapon/WeaponInfoGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

// The scenario step that plays the world's side of the HUD's marks in a running mission, and reads them:
//   hud hit KIND [far]                the player's shot lands on the walker nearest him (or the farthest), as a
//                                     plain hit, one partly stopped by armour, a critical hit or a killing head
//                                     shot (KIND plain, armour, critical, headshot); or that walker blows itself
//                                     up (selfdestruct)
//   hud enemies behind                every living enemy comes up behind the player
//   hud attack defended               the enemy nearest the object to defend strikes it
//   hud attack player                 the enemy nearest the player strikes him
//   hud shows WHAT                    the HUD shows: alien-arrow, defend-danger, defend-calm, defend-edge,
//                                     weak-part, the bar of a hurt enemy in view (enemy-bar), bars over hurt
//                                     enemies at different distances, smaller the farther (bars-by-distance),
//                                     numbers N, the
//                                     progress panel's bar of the living boss, filled as far as its health goes
//                                     (boss-bar), the titan kind's icon (titan-kind), hitmark, blood, arc, scratch,
//                                     stunned-look, normal-look, reload-failed, the counter's glow for rounds
//                                     beyond the magazine (bonus-rounds), left-handed, right-handed
//   hud reload countdown              the seconds the reload bar shows count down as fast as the clock that ends
//                                     the reload runs, slowed or not
//   hud progress slides to NAME [TIME] within TIME (5 s) the progress panel slides up out of view, switches to
//                                     the widget of that name and slides back down to rest
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

template <class T>
std::vector<Ref<T>> All() {
    std::vector<Ref<T>> found;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (Ref<T>& component : root->GetComponentsInChildren<T>(true)) found.push_back(std::move(component));
    return found;
}

Ref<PlayerController> Player() {
    auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player) throw DriveFailure("hud: no mission is running");
    return player;
}

std::vector<Ref<Zombie>> LivingEnemies() {
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("hud: the game has no spawner");
    std::vector<Ref<Zombie>> living;
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->isAlive() && alien->destroyableObject() && !alien->destroyableObject()->havePlannedDeath())
            living.push_back(alien);
    return living;
}

Ref<Zombie> NearestTo(Engine::Vector3 place, bool walkersOnly, bool farthest = false) {
    Ref<Zombie> nearest;
    float best = 0;
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        if (walkersOnly && alien->gameObject().name().find("Walker") != 0) continue;
        const float d = glm::distance(alien->transform().position(), place);
        if (!nearest || (farthest ? d > best : d < best)) nearest = alien, best = d;
    }
    if (!nearest) throw DriveFailure("hud: no living enemy is there");
    return nearest;
}

Ref<DestroyablePart> PartTagged(const DestroyableObject& body, const std::string& tag) {
    Ref<DestroyablePart> chosen;
    for (const Ref<DestroyablePart>& part : body.destroyableParts())
        if (part && (!chosen || part->gameObject().tag() == tag)) chosen = part;
    return chosen;
}

void Hit(const std::string& kind, bool far) {
    auto player = Player();
    auto walker = NearestTo(player->transform().position(), true, far);
    auto body = walker->destroyableObject();
    if (kind == "selfdestruct") return body->Suicide(walker);
    DamageInfo hit;
    hit.type = DamageInfo::Common;
    hit.damageFrom = player;
    hit.part = PartTagged(*body, kind == "headshot" ? "EnemyHead" : "");
    hit.hitPosition = hit.part ? hit.part->GetCenterPoint() : body->GetCenterPosition();
    if (kind == "plain") {
        hit.damageAmount = 24;
    } else if (kind == "armour") {
        hit.damageAmount = 18;
        hit.damageAbsorbed = 12;
    } else if (kind == "critical") {
        hit.type = DamageInfo::Critical;
        hit.damageAmount = 64;
    } else if (kind == "headshot") {
        hit.damageAmount = body->actualHP();
        hit.headshot = true;
    } else {
        throw DriveFailure("hud hit: plain, armour, critical, headshot or selfdestruct, not \"" + kind + "\"");
    }
    body->DoDamage(hit);
}

void EnemiesBehind() {
    auto player = Player();
    auto camera = player->gameCamera() ? player->gameCamera()->mainCamera() : nullptr;
    const Engine::Transform& view = camera ? camera->transform() : player->transform();
    // On the ground, a few steps back along the way the player looks.
    Engine::Vector3 back = -view.forward(), right = view.right();
    back.y = right.y = 0;
    float side = -2;
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        const Engine::Vector3 place = player->transform().position() + Engine::Vectors::Normalize(back) * 6.0f +
                                      Engine::Vectors::Normalize(right) * side;
        side += 1.5f;
        if (auto agent = alien->navMeshAgent(); agent && agent->Warp(place)) continue;
        alien->transform().SetPosition(place);
    }
}

/// The living enemy nearest the target strikes it once.
void StrikeFromNearest(DestroyableObject& target) {
    auto attacker = NearestTo(target.transform().position(), false);
    DamageInfo hit;
    hit.type = DamageInfo::Common;
    hit.damageAmount = 20;
    hit.damageFrom = attacker;
    hit.hitPosition = target.GetCenterPosition();
    target.DoDamage(hit);
}

void AttackDefended() {
    auto indicators = All<DefendObjectIndicator>();
    if (indicators.empty() || !indicators.front()->owner()) throw DriveFailure("hud: the map has nothing to defend");
    StrikeFromNearest(*indicators.front()->owner());
}

void AttackPlayer(bool close) {
    auto player = Player();
    auto body = player->destroyableObject();
    if (!body) throw DriveFailure("hud: the player has no body to strike");
    if (close) {
        // Within claws' reach, a step ahead of the player and a little to the left.
        auto camera = player->gameCamera() ? player->gameCamera()->mainCamera() : nullptr;
        const Engine::Transform& view = camera ? camera->transform() : player->transform();
        Engine::Vector3 ahead = view.forward(), right = view.right();
        ahead.y = right.y = 0;
        const Engine::Vector3 place = player->transform().position() + Engine::Vectors::Normalize(ahead) * 1.5f -
                                      Engine::Vectors::Normalize(right) * 0.5f;
        auto attacker = NearestTo(body->transform().position(), false);
        if (auto agent = attacker ? attacker->navMeshAgent() : nullptr; !agent || !agent->Warp(place))
            if (attacker) attacker->transform().SetPosition(place);
    }
    StrikeFromNearest(*body);
}

bool AlienArrowShown() {
    for (const auto& layer : All<AlienIndicatorsGui>())
        for (const auto& marker : layer->indicators())
            if (marker && marker->gameObject().activeInHierarchy()) return true;
    return false;
}

bool DefendShown(bool danger, bool edge) {
    for (const auto& indicator : All<DefendObjectIndicator>()) {
        const auto& inScreen = indicator->indicatorInScreen();
        const auto& outScreen = indicator->indicatorOutScreen();
        if (edge && outScreen && outScreen->alpha() > 0) return true;
        if (!edge && inScreen && inScreen->alpha() > 0 && inScreen->inDanger() == danger) return true;
    }
    return false;
}

bool WeakPartShown() {
    for (const auto& indicator : All<DestroyableObjectPartIndicator>()) {
        const auto& inScreen = indicator->indicatorInScreen();
        const auto& outScreen = indicator->indicatorOutScreen();
        if ((inScreen && inScreen->alpha() > 0) || (outScreen && outScreen->alpha() > 0)) return true;
    }
    return false;
}

bool EnemyBarShown() {
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        auto bar = alien->GetComponent<HealthBarBase>();
        const auto& record = bar ? bar->indicator() : nullptr;
        if (!record || !record->shown()) continue;
        const Engine::Vector3 v = bar->ViewportPoint();
        if (v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) return true;
    }
    return false;
}

/// Two bars or more over enemies in view, at different distances, the farther ones no larger and the farthest
/// smaller than the nearest.
bool BarsShrinkWithDistance() {
    const Engine::Vector3 eye = Player()->gameCamera()->transform().position();
    std::vector<std::pair<float, float>> bars;  // distance, scale
    for (const Ref<Zombie>& alien : LivingEnemies()) {
        auto bar = alien->GetComponent<HealthBarBase>();
        const auto& record = bar ? bar->indicator() : nullptr;
        if (!record || !record->shown()) continue;
        const Engine::Vector3 v = bar->ViewportPoint();
        if (v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
            bars.emplace_back(glm::distance(eye, bar->transform().position()), bar->GetScale().x);
    }
    std::sort(bars.begin(), bars.end());
    if (bars.size() < 2 || bars.back().first - bars.front().first < 2) return false;
    for (size_t at = 1; at < bars.size(); ++at)
        if (bars[at].second > bars[at - 1].second + 1e-4f) return false;
    return bars.back().second < bars.front().second;
}

/// The boss panel's health bar shows, filled to the living boss's share of health; what it shows otherwise.
std::string BossBarFault() {
    Ref<DestroyableObject> boss;
    for (const Ref<Zombie>& alien : Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>()->aliens())
        if (alien && alien->isAlive() && alien->zombieType() &&
            alien->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
            boss = alien->destroyableObject();
    if (!boss) return "no boss lives";
    for (const auto& panel : All<BossMissionProgressGui>()) {
        const auto& fill = panel->healthFill();
        if (!panel->gameObject().activeInHierarchy() || !fill || !fill->gameObject().activeInHierarchy()) continue;
        if (std::abs(fill->fillAmount() - boss->healthRatio()) < 0.03f) return {};
        return fmt::format("the boss bar is filled to {}, its health is {}", fill->fillAmount(), boss->healthRatio());
    }
    return "no boss bar is on the HUD";
}

size_t NumbersShown() {
    size_t count = 0;
    for (const auto& number : All<DamageNumberGui>()) count += number->rented();
    for (const auto& label : All<SpecialHitGui>()) count += label->rented();
    return count;
}

template <class T>
bool AnyShown(bool (*shown)(const T&)) {
    for (const auto& each : All<T>())
        if (each->gameObject().activeInHierarchy() && shown(*each)) return true;
    return false;
}

Ref<WeaponInfoGui> WeaponSection() {
    for (const auto& section : All<WeaponInfoGui>())
        if (section->gameObject().activeInHierarchy()) return section;
    throw DriveFailure("hud shows: no weapon section is on the HUD");
}

// The weapon section stands in the bottom corner of the hand that does not aim: left for right-handed play.
bool WeaponOnTheRight() {
    const auto& rect = WeaponSection()->rectTransform();
    return rect && rect->anchorMin().x > 0.5f;
}

// The ability buttons dimmed together, and none of them taking a tap.
bool AbilitiesStunned() {
    for (const auto& section : All<AbilitiesInfoGui>()) {
        if (!section->gameObject().activeInHierarchy()) continue;
        if (section->lookAlpha() >= 0.75f) return false;
        for (const auto& button : section->abilities())
            if (button && button->gameObject().activeInHierarchy() && button->tapEnabled()) return false;
    }
    return true;
}

// Full alpha on the ability buttons, as a player who is not stunned sees them.
bool AbilitiesBright() {
    for (const auto& section : All<AbilitiesInfoGui>())
        if (section->gameObject().activeInHierarchy() && section->lookAlpha() < 0.99f) return false;
    return true;
}

// The stunned look: the weapon section and the ability buttons dimmed, and their buttons deaf.
bool StunnedLook() {
    const auto section = WeaponSection();
    return section->lookAlpha() < 0.75f && !section->reloadTakesTaps() && AbilitiesStunned();
}

bool NormalLook() { return WeaponSection()->lookAlpha() > 0.99f && AbilitiesBright(); }

void Shows(const Engine::ScenarioStep& step) {
    const std::string what = step.words.size() > 1 ? step.Word(1).text : "";
    bool shown = false;
    if (what == "alien-arrow")
        shown = AlienArrowShown();
    else if (what == "defend-danger")
        shown = DefendShown(true, false);
    else if (what == "defend-calm")
        shown = DefendShown(false, false);
    else if (what == "defend-edge")
        shown = DefendShown(false, true);
    else if (what == "weak-part")
        shown = WeakPartShown();
    else if (what == "enemy-bar")
        shown = EnemyBarShown();
    else if (what == "bars-by-distance")
        shown = BarsShrinkWithDistance();
    else if (what == "hitmark")
        shown = AnyShown<HitmarkGuiRecord>([](const HitmarkGuiRecord& mark) { return mark.playing(); });
    else if (what == "blood")
        shown = AnyShown<BloodEffectGui>([](const BloodEffectGui& blood) { return blood.damageAmount() > 0; });
    else if (what == "arc")
        shown = AnyShown<DamageIndicationRecord>([](const DamageIndicationRecord&) { return true; });
    else if (what == "scratch")
        shown = AnyShown<ScratchIndicationRecord>([](const ScratchIndicationRecord& s) { return s.living(); });
    else if (what == "stunned-look")
        shown = StunnedLook();
    else if (what == "normal-look")
        shown = NormalLook();
    else if (what == "reload-failed")
        shown = AnyShown<ReloadingMinigameGui>([](const ReloadingMinigameGui& bar) { return bar.failedAnimation(); });
    else if (what == "bonus-rounds")
        shown = AnyShown<WeaponInfoGui>([](const WeaponInfoGui& counter) { return counter.bonusRoundsShown(); });
    else if (what == "left-handed")
        shown = WeaponOnTheRight();
    else if (what == "right-handed")
        shown = !WeaponOnTheRight();
    else if (what == "titan-kind")
        shown = AnyShown<TitanBossHealthGui>(
            [](const TitanBossHealthGui& bar) { return !bar.shownTitanTypeSprite().empty(); });
    else if (what == "boss-bar") {
        if (auto fault = BossBarFault(); !fault.empty()) throw DriveFailure("hud shows: " + fault);
        return;
    } else if (what == "numbers" && step.words.size() > 2) {
        const std::string count = std::to_string(NumbersShown());
        if (count != step.Word(2).text) throw DriveFailure("hud shows: " + count + " damage numbers are up");
        return;
    } else {
        throw DriveFailure(
            "hud shows: alien-arrow, defend-danger, defend-calm, defend-edge, weak-part, enemy-bar, bars-by-distance, "
            "boss-bar, "
            "titan-kind, hitmark, blood, arc, scratch, stunned-look, normal-look, reload-failed, bonus-rounds, "
            "left-handed, "
            "right-handed or "
            "numbers N");
    }
    if (!shown) throw DriveFailure("hud shows: no " + what + " is on the HUD");
}

double Seconds(const std::string& text) {
    const auto seconds = Engine::ParseDuration(text);
    if (!seconds) throw DriveFailure("hud: \"" + text + "\" is no time");
    return *seconds;
}

std::string ShowingWidgets(const MissionProgressGui& panel) {
    std::string names;
    for (const auto& widget : panel.widgets())
        if (widget && widget->isActive()) names += (names.empty() ? "" : ", ") + widget->gameObject().name();
    return names.empty() ? "none" : names;
}

/// Watches the progress panel through a change of reporter: up to its lift, then back down to rest.
void ProgressSlides(Engine::DriveSession& session, const std::string& widget, double timeout) {
    Ref<MissionProgressGui> panel;
    for (const auto& each : All<MissionProgressGui>())
        if (each->gameObject().activeInHierarchy()) panel = each;
    if (!panel) throw DriveFailure("hud progress: the HUD shows no progress panel");
    const auto& rect = panel->gameObject().GetComponent<Engine::RectTransform>();
    if (!rect) throw DriveFailure("hud progress: the progress panel has no rectangle");
    const float rest = MissionProgressGui::kRestingY;
    const auto y = [&] { return rect->anchoredPosition().y; };
    if (!session.WaitUntil([&] { return y() > rest + 100; }, timeout))
        throw DriveFailure("hud progress: the panel never slid up (it stands at " + std::to_string(y()) + ")");
    if (!session.WaitUntil([&] { return std::abs(y() - rest) < 0.5f; }, timeout))
        throw DriveFailure("hud progress: the panel never came back to rest (it stands at " + std::to_string(y()) +
                           ")");
    if (const std::string after = ShowingWidgets(*panel); after != widget)
        throw DriveFailure("hud progress: the panel slid back with " + after + " showing, not " + widget);
}

/// Waits for the reload bar's line to reach the part of the first zone that the timing names, and taps there as a
/// player would: "perfect" inside the perfect part, "good" in the zone but short of the perfect part, "early"
/// before the zone.
void ReloadTap(Engine::DriveSession& session, const std::string& timing) {
    auto game = Engine::DriveSteps::FromLoadedScenes<ReloadingMiniGame>();
    if (!game) throw DriveFailure("hud reload: the mission has no reload mini-game");
    session.WaitUntil(
        [&] { return game->isGameActive() && game->reloadingZones() && !game->reloadingZones()->empty(); }, 3);
    const auto* zones = game->reloadingZones();
    if (!game->isGameActive() || !zones || zones->empty()) throw DriveFailure("hud reload: no reload is running");
    const ReloadingZone zone = zones->front();
    auto reached = [&] {
        const float p = game->progress();
        if (timing == "perfect") return zone.IsInPerfectZone(p);
        if (timing == "good") return zone.IsInZone(p) && !zone.IsInPerfectZone(p) && p < zone.perfectMinLimit;
        return p < zone.minLimit && p > zone.minLimit * 0.5f;
    };
    if (!session.WaitUntil(reached, 5))
        throw DriveFailure("hud reload: the line never stood where a " + timing + " tap goes");
    const auto input = Engine::DriveScreen::input();
    if (!input) throw DriveFailure("hud reload: the game takes no touches");
    const Engine::Vector2 middle = Engine::Vector2(Engine::Canvas::screenSize()) * 0.5f;
    input->Press(middle);
    session.Frame();
    input->Release(middle);
    session.Frame();
}

/// The seconds the reload bar shows count down with the clock that ends the reload, whatever the time scale.
void ReloadCountdown(Engine::DriveSession& session) {
    auto game = Engine::DriveSteps::FromLoadedScenes<ReloadingMiniGame>();
    if (!game || !game->isGameActive()) throw DriveFailure("hud reload countdown: no reload is running");
    const float shownBefore = game->remainingSeconds();
    const double before = Engine::Time::unscaledTime();
    while (Engine::Time::unscaledTime() - before < 0.15 && game->isGameActive()) session.Frame();
    if (!game->isGameActive()) throw DriveFailure("hud reload countdown: the reload ended before it could be timed");
    const double passed = Engine::Time::unscaledTime() - before;
    const double counted = shownBefore - game->remainingSeconds();
    if (std::abs(counted - passed) > 0.05)
        throw DriveFailure(
            fmt::format("hud reload countdown: the bar counted {:.2f} s down in {:.2f} s", counted, passed));
}

void HudStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string verb = step.words.empty() ? "" : step.Word(0).text;
    if (verb == "hit" && (step.words.size() == 2 || (step.words.size() == 3 && step.Word(2).text == "far")))
        Hit(step.Word(1).text, step.words.size() == 3);
    else if (verb == "enemies" && step.words.size() == 2 && step.Word(1).text == "behind")
        EnemiesBehind();
    else if (verb == "attack" && step.words.size() == 2 && step.Word(1).text == "defended")
        AttackDefended();
    else if (verb == "attack" && step.words.size() >= 2 && step.Word(1).text == "player" &&
             (step.words.size() == 2 || (step.words.size() == 3 && step.Word(2).text == "close")))
        AttackPlayer(step.words.size() == 3);
    else if (verb == "shows")
        return Shows(step);
    else if (verb == "progress" && (step.words.size() == 4 || step.words.size() == 5) &&
             step.Word(1).text == "slides" && step.Word(2).text == "to")
        return ProgressSlides(session, step.Word(3).text, step.words.size() > 4 ? Seconds(step.Word(4).text) : 5);
    else if (verb == "reload" && step.words.size() == 2 &&
             (step.Word(1).text == "perfect" || step.Word(1).text == "good" || step.Word(1).text == "early"))
        return ReloadTap(session, step.Word(1).text);
    else if (verb == "reload" && step.words.size() == 2 && step.Word(1).text == "countdown")
        return ReloadCountdown(session);
    else
        throw DriveFailure(
            "hud: hit KIND [far] | enemies behind | attack defended|player [close] | reload "
            "perfect|good|early|countdown | "
            "shows "
            "WHAT | progress slides to NAME [TIME]");
    session.Frame();
}

const Engine::DriveStepRegistration g_Step{
    "hud",
    "hud hit plain|armour|critical|headshot|selfdestruct [far] | hud enemies behind | hud attack defended|player "
    "[close] | hud reload perfect|good|early|countdown | hud progress slides to NAME [TIME] | hud shows "
    "alien-arrow|defend-danger|defend-calm|defend-edge|weak-part|"
    "enemy-bar|bars-by-distance|boss-bar|titan-kind|hitmark|blood|arc|scratch|stunned-look|normal-look|reload-failed|"
    "bonus-rounds|"
    "left-handed|right-"
    "handed|"
    "numbers N",
    HudStep};

}  // namespace

}  // namespace Kelvo
