#pragma once
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace TweenTesting {

/// An owner whose state the tweens drive, and that can die in the middle of them.
struct Owner : Engine::Object {
    void Destroy() { MarkDestroyed(); }
    float value = 0;
    Engine::Vector3 position{0};
    Engine::Quaternion rotation{1, 0, 0, 0};
    int writes = 0;
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Tweens::KillAll();
        Engine::Tweens::SetDefaultEase(Engine::Ease::OutQuad);
    }
    void TearDown() override { Engine::Tweens::KillAll(); }

    /// A float tween of the owner's value.
    Engine::Tween ValueTo(float end, float duration) {
        Owner* self = owner.get();
        return Engine::Tween::To<float>(
            self, [self] { return self->value; },
            [self](float v) {
                self->value = v;
                ++self->writes;
            },
            end, duration);
    }
    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Tweens::Update(Engine::UpdateType::Normal, seconds, seconds);
    }

    Engine::Ref<Owner> owner = Engine::New<Owner>();
};

}  // namespace TweenTesting
