/*
 * Adds the scenario step "props", which checks that moving props do their work. PropsStep reads
 * the words and picks one of two checks: Ride follows an enemy's escalatorState through a whole
 * ride, and Moves watches an object's local pose for a change. Both poll through the session's
 * WaitUntil, and a bad argument, a missing object or a check that times out ends in a
 * DriveFailure.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

Ref<Engine::GameObject> NamedObject(const std::string& path) {
    auto object = Engine::GameObject::Find(path);
    if (!object) throw DriveFailure("props: nothing is at \"" + path + "\"");
    return object;
}

// Takes the first alien of that name that has a movement, passing over empty entries.
Ref<ZombieMovementBase> MovementOf(const std::string& name) {
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("props ride: no mission runs");
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->gameObject().name() == name && alien->movement()) return alien->movement();
    throw DriveFailure("props ride: no enemy is named \"" + name + "\"");
}

/// The enemy steps onto the walkway at its near end, rides it, and steps off at the far end, within a minute.
void Ride(Engine::DriveSession& session, const std::string& name) {
    auto movement = MovementOf(name);
    if (!session.WaitUntil([&] { return movement && movement->escalatorState == EscalatorState::InDirection; }, 60))
        throw DriveFailure("props ride: " + name + " never stepped on at the near end");
    // None is also the state before the ride, so this wait tells something only after the first
    // one has seen InDirection. It has a limit of 60 of its own.
    if (!session.WaitUntil([&] { return movement && movement->escalatorState == EscalatorState::None; }, 60))
        throw DriveFailure("props ride: " + name + " never stepped off");
}

/// The object moves or turns about its parent within the time.
void Moves(Engine::DriveSession& session, const std::string& path, double seconds) {
    auto object = NamedObject(path);
    // Local values, so an object merely carried along by its parent does not count as moving.
    const Engine::Vector3 position = object->transform().localPosition();
    const Engine::Quaternion rotation = object->transform().localRotation();
    const bool moved = session.WaitUntil(
        [&] {
            // The dot of two unit quaternions is the cosine of half the angle between them, so
            // 0.99999 stands for a turn of about half a degree; abs is needed since a quaternion
            // and its negative are the same rotation.
            return glm::distance(object->transform().localPosition(), position) > 0.01f ||
                   std::abs(glm::dot(object->transform().localRotation(), rotation)) < 0.99999f;
        },
        seconds);
    if (!moved) throw DriveFailure(fmt::format("props moves: {} stood still for {} s", path, seconds));
}

void PropsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() != 3) throw DriveFailure("props: give ride ENEMY WALKWAY or moves PATH SECONDS");
    const std::string what = step.Word(0).text;
    if (what == "ride") {
        // Called for its throw alone: the walkway must exist, but Ride looks only at the enemy's
        // state.
        NamedObject(step.Word(2).text);
        Ride(session, step.Word(1).text);
    } else if (what == "moves") {
        double seconds = 0;
        try {
            seconds = std::stod(step.Word(2).text);
        } catch (const std::exception&) {
            throw DriveFailure("props moves: \"" + step.Word(2).text + "\" is not a number of seconds");
        }
        Moves(session, step.Word(1).text, seconds);
    } else {
        throw DriveFailure("props: ride or moves, not \"" + what + "\"");
    }
}

const Engine::DriveStepRegistration g_Step{"props", "props ride ENEMY WALKWAY | props moves PATH SECONDS", PropsStep};

}  // namespace

}  // namespace Kelvo
