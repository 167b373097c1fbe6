#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

class PlayerController;

/// Turns the player's body to a yaw the short way round, and the view along with it. The camera holds its
/// direction while its parent turns, so each step adds the body's change to the camera's yaw, keeping its pitch.
struct PlayerYawTween {
    static Engine::Tween Start(const Engine::Ref<PlayerController>& player, float yaw, float duration);
};

}  // namespace Kelvo
