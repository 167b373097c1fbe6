#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// One key of a window clip: at `time` seconds the object has this alpha, scale and offset from its rest
/// position; values between keys are blended linearly.
struct GuiClipKey {
    static void Describe(Engine::Type<GuiClipKey>& type) {
        type.Name("Tarnwick::Core::GuiClipKey")
            .Field("time", &GuiClipKey::time)
            .Field("alpha", &GuiClipKey::alpha)
            .Field("scale", &GuiClipKey::scale)
            .Field("offset", &GuiClipKey::offset);
    }
    float time = 0;
    float alpha = 1;
    float scale = 1;
    Engine::Vector2 offset{0, 0};
};

/// A show or hide motion of a window, authored as a definition asset.
class GuiAnimationClip : public Engine::Object {
public:
    static void Describe(Engine::Type<GuiAnimationClip>& type) {
        type.Name("Tarnwick::Core::GuiAnimationClip")
            .Field("name", &GuiAnimationClip::name)
            .Field("keys", &GuiAnimationClip::keys);
    }
    float length() const { return keys.empty() ? 0.f : keys.back().time; }
    GuiClipKey Sample(float time) const;

    std::string name;
    std::vector<GuiClipKey> keys;
};

/// Plays window clips on a UI object in game time: one current clip, whose play state (its normalised time) can be
/// read, set and applied at once. The animators drive it in real time themselves when the clock stands still.
class GuiClipAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<GuiClipAnimation>& type) {
        type.Name("Tarnwick::Core::GuiClipAnimation")
            .Base<Engine::Component>()
            .Field("canvasGroup", &GuiClipAnimation::m_CanvasGroup);
    }

    void SetClip(const Engine::Ref<GuiAnimationClip>& clip);
    const Engine::Ref<GuiAnimationClip>& clip() const { return m_Clip; }
    void Play();
    bool isPlaying() const { return m_Playing; }
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    /// Applies the current clip at its play state to the object now.
    void Sample();

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<GuiAnimationClip> m_Clip;
    Engine::Ref<Engine::RectTransform> m_Rect;
    Engine::Vector2 m_RestPosition{0, 0};
    float m_Time = 0;
    bool m_Playing = false;
};

}  // namespace Tarnwick::Core
