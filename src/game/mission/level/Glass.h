#pragma once
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class BoxCollider;
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Kelvo {

class TriggerEnterTrigger;

/// One shard of a pane: its body, its renderer and the colour it fades from.
struct GlassPart {
    static void Describe(Engine::Type<GlassPart>& type);
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Color startColor{1, 1, 1, 1};
};

/// A pane of breakable glass. It blocks like a wall until a shot or a blast breaks it, or a falling body or an
/// enemy runs into it; then its shards fly off, fade out and are gone.
class Glass : public Engine::Component {
public:
    static void Describe(Engine::Type<Glass>& type);
    static constexpr float kFadeSeconds = 2;

    /// Breaks the pane, pushing the shards along `direction` (any length; zero gives them spin alone). A broken
    /// pane breaks no more.
    void DestroyGlass(Engine::Vector3 direction);
    bool isBroken() const { return m_Broken; }
    /// Lists as shards the bodies among the pane's children that have a renderer, with their colours.
    void FillParts();
    const std::vector<GlassPart>& parts() const { return m_Parts; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEntered(Engine::Collider& other);
    void Fade(float value);
    void RemoveShards();

    std::vector<GlassPart> m_Parts;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    Engine::Ref<TriggerEnterTrigger> m_CollisionTrigger;
    Engine::Tween m_FadeTween;
    /// The shards' spin and push are drawn apart from the game's own stream, which a broken pane leaves as it was.
    Engine::Random m_Random;
    bool m_Broken = false;
};

}  // namespace Kelvo
