#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Monkey.h"
#include "engine/platform/Window.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/controllers/WeaponController.h"

// What a monkey does in a fight as a player would: puts a thumb on the view and drags it towards the nearest
// walker, following it while the weapon fires by itself, so that its missions are won by aim, not by random
// strokes (a new device's first mission has no other way on). Outside a fight the action does nothing.
namespace Kelvo {

namespace {

using Engine::DriveSteps;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kAimFrames = 150;
/// How much of the turn left to the walker one frame's stroke makes, and the longest stroke, in pixels.
constexpr float kFollow = 0.25f;
constexpr float kLongestStroke = 40.0f;
/// Where on a walker a player aims: the chest.
constexpr float kChestHeight = 1.1f;

/// The yaw (to the right) and pitch (down) of a direction, in degrees.
Vector2 Angles(Vector3 direction) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(-direction.y, flat))};
}

Engine::Ref<Zombie> NearestWalker(const ZombieSpawner& spawner, Vector3 from) {
    Engine::Ref<Zombie> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& zombie : spawner.aliens()) {
        if (!zombie || !zombie->isAlive()) continue;
        const float distance = glm::distance(zombie->transform().position(), from);
        if (distance < best) best = distance, nearest = zombie;
    }
    return nearest;
}

/// The stroke that turns the view a part of the way to the walker's chest.
Vector2 StrokeTowards(const GameCamera& camera, const Engine::Ray& sight, const Zombie& walker) {
    const Vector2 now = Angles(sight.direction);
    const Vector2 wanted = Angles(walker.transform().position() + Vector3(0, kChestHeight, 0) - sight.origin);
    const Vector2 turn{GameCamera::WrapAngle(wanted.x - now.x), wanted.y - now.y};
    // The drag's pitch is counted upwards, and a stroke up the screen's pixels turns the view down.
    Vector2 stroke = camera.TurnToDrag({turn.x, -turn.y}) * kFollow;
    const float length = glm::length(stroke);
    return length > kLongestStroke ? stroke * (kLongestStroke / length) : stroke;
}

/// A thumb put down on the middle of the view, where no button stands.
Vector2 PutThumbDown(Engine::DriveInput& input, Vector2 area, Engine::Random& random) {
    const Vector2 finger{area.x * random.Range(0.3f, 0.6f), area.y * random.Range(0.4f, 0.6f)};
    input.Press(finger);
    return finger;
}

void AimAtAWalker(Engine::DriveSession& session, Engine::Random& random) {
    const auto camera = DriveSteps::FromLoadedScenes<GameCamera>();
    const auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    const auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    const auto weapon = player ? player->weaponController() : nullptr;
    const auto input = Engine::DriveScreen::input();
    if (!camera || !spawner || !weapon || !input || !NearestWalker(*spawner, camera->transform().position())) return;
    const Engine::Vector2Int size = session.app().window().DrawableSize();
    const Vector2 area{static_cast<float>(size.x), static_cast<float>(size.y)};
    Vector2 finger = PutThumbDown(*input, area, random);
    for (int frame = 0; frame < kAimFrames; ++frame) {
        session.Frame();
        // The mission may end under the thumb.
        if (!camera || !spawner || !weapon) break;
        const auto walker = NearestWalker(*spawner, camera->transform().position());
        if (!walker) break;
        const Vector2 next = finger + StrokeTowards(*camera, weapon->shootRay(), *walker);
        if (glm::clamp(next, Vector2(1, 1), area - Vector2(1, 1)) != next) {
            // At the screen's edge a player lifts the thumb and puts it down again in the middle.
            input->Release(finger);
            session.Frame();
            finger = PutThumbDown(*input, area, random);
            continue;
        }
        finger = next;
        input->Move(finger);
    }
    input->Release(finger);
}

const bool g_Aim = (Engine::Monkey::AddAction("aim at a walker", 20, AimAtAWalker), true);

}  // namespace

}  // namespace Kelvo
