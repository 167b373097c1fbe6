#include <string>

#include "engine/core/Quaternions.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/level/Glass.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

Ref<Glass> NamedPane(const std::string& name) {
    auto object = Engine::GameObject::Find(name);
    auto pane = object ? object->GetComponent<Glass>() : nullptr;
    if (!pane) throw DriveFailure("glass: no pane of glass is at \"" + name + "\"");
    return pane;
}

/// Stands the nearest living enemy two and a half metres behind the pane, on the line from the player's eye through the
/// pane's middle, holds it there and turns the view onto it, as a drag of the thumb would: a shot at it crosses the
/// pane.
void StandBehind(const Ref<Glass>& pane) {
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    if (!spawner || !player || !player->gameCamera()) throw DriveFailure("glass behind: no mission runs");
    const Engine::Vector3 eye = player->gameCamera()->transform().position();
    const Engine::Vector3 middle = pane->transform().TransformPoint({0, 1.15f, 0});
    Engine::Vector3 across = middle - eye;
    across.y = 0;
    across = glm::normalize(across);
    const Engine::Vector3 feet(middle.x + across.x * 2.5f, pane->transform().position().y, middle.z + across.z * 2.5f);
    Ref<Zombie> nearest;
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->isAlive() &&
            (!nearest ||
             glm::distance(alien->transform().position(), feet) < glm::distance(nearest->transform().position(), feet)))
            nearest = alien;
    if (!nearest) throw DriveFailure("glass behind: no enemy lives");
    if (auto agent = nearest->navMeshAgent()) agent->Warp(feet);
    nearest->transform().SetPositionAndRotation(feet, Engine::Quaternions::LookRotation(-across));
    nearest->Freeze(true, true);
    // Its hit parts follow the body at the next frame: the chest is aimed at where it now stands.
    player->AimTowards(feet + Engine::Vector3(0, 1.2f, 0));
}

void GlassStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() != 2) throw DriveFailure("glass: give a pane and whole, broken or behind");
    auto pane = NamedPane(step.Word(0).text);
    const std::string what = step.Word(1).text;
    if (what == "behind") {
        StandBehind(pane);
    } else if (what == "whole" || what == "broken") {
        if (pane->isBroken() != (what == "broken"))
            throw DriveFailure("glass: the pane " + step.Word(0).text + " is " +
                               (pane->isBroken() ? "broken" : "whole"));
    } else {
        throw DriveFailure("glass: whole, broken or behind, not \"" + what + "\"");
    }
    session.Frame();
}

const Engine::DriveStepRegistration g_Step{"glass", "glass PATH whole|broken|behind", GlassStep};

}  // namespace

}  // namespace Kelvo
