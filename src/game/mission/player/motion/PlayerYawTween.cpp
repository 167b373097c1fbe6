/*
 * Tweens the player's yaw the shorter way round and turns the camera along by the same steps.
 */
#include "game/mission/player/motion/PlayerYawTween.h"

#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

Engine::Tween PlayerYawTween::Start(const Engine::Ref<PlayerController>& player, float yaw, float duration) {
    if (!player) return {};
    const Engine::Vector3 start = Engine::Quaternions::ToEuler(player->transform().rotation());
    // From 350 to 10 the difference is 20, so the tween runs to 370 instead of sweeping back
    // through 340 degrees.
    const float end = start.y + Engine::Mathf::DeltaAngle(start.y, yaw);
    auto current = std::make_shared<float>(start.y);
    // Held weakly so that the tween does not keep the player alive; once he is gone the setter
    // does nothing more to him.
    Engine::Weak<PlayerController> body(player.get());
    return Engine::Tween::To(
        player.get(), [current] { return *current; },
        [current, body, start](float value) {
            // The camera gets the step since the last call, not an absolute yaw, so looking around
            // during the turn is kept.
            const float change = value - *current;
            *current = value;
            auto turned = body.Lock();
            if (!turned) return;
            turned->transform().SetRotation(Engine::Quaternions::Euler(start.x, value, start.z));
            if (auto camera = turned->gameCamera()) camera->Rotate({camera->pitch(), camera->yaw() + change, 0});
        },
        end, duration);
}

}  // namespace Kelvo
