#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// The camera effect that follows a sniper's bullet to its kill; the HUD holds its badges back while it plays.
// TODO(camera): the bullet's flight, its slow motion and its start from the sniper's double kills; until then
// it never plays, and neither event is raised.
class BulletFollowCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<BulletFollowCamera>& type) {
        type.Name("Kelvo::BulletFollowCamera").Base<Engine::Component>();
    }

    bool isPlaying() const { return false; }

    Engine::Event<> EffectStarted;
    Engine::Event<> EffectStopped;
};

}  // namespace Kelvo
