#include <string>

#include "engine/drive/DriveScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/player/input/ButtonInGame.h"

// The driver's word on a touch that the screen lets through to a mission button: the button takes it only if the
// mission's dispatcher offers it the touch, which it does not while the mission holds its input back.
namespace Kelvo {

namespace {

/// The mission button whose area the object is or lies in: the nearest on the object or above it.
Engine::Ref<ButtonInGameBase> ButtonOver(const Engine::GameObject& object) {
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent()) {
        for (const auto& button : at->gameObject().GetComponents<ButtonInGameBase>())
            if (button->Covers(object)) return button;
    }
    return {};
}

std::string WhyHeldBack(const Engine::DriveHit& hit) {
    if (!hit.object) return {};
    const auto button = ButtonOver(*hit.object);
    if (!button) return {};
    return button->WhyNoPress();
}

const Engine::DriveTouchGateRegistration g_Gate{"mission buttons", WhyHeldBack};

}  // namespace

}  // namespace Kelvo
