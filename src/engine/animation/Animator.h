#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseMatrices.h"
#include "engine/animation/SkinnedBounds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimationLibrary;
struct ClipEvent;
class Skeleton;

/// What a layer plays. The names stay valid until the controller changes.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view fullName;
    std::string_view tag;
    /// Seconds of one cycle at speed 1.
    float length = 0;
    /// Cycles played: 0.5 halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0;
    float speed = 1;
    bool valid() const { return !fullName.empty(); }
};

struct AnimatorTransitionInfo {
    float duration = 0;
    /// 0..1 through the transition.
    float normalizedTime = 0;
};

/// A state or a sub-machine entered or left. Every entry is matched by an exit, also when a transition is cut short.
struct AnimatorStateChange {
    int layer = 0;
    std::string_view fullName;
    bool isMachine = false;
};

/// Plays a controller on one figure: keeps its parameters and each layer's current and next state, advances
/// them in the frame's animation step, mixes the layers into one pose, and calls the clip events' handlers
/// and the state callbacks once the pose is made.
class Animator : public Object, public Animated {
public:
    Animator(Ref<AnimatorController> controller, Ref<AnimationLibrary> library);
    ~Animator() override;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Parameters. A name the controller lacks is logged once and ignored.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition uses it or `ResetTrigger`.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Jumps to a state (a full name or a unique short one) without a transition.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Starts a transition to a state over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Not valid unless the layer is in a transition.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer = 0) const;
    /// The length of a clip of the figure, 0 for none.
    float ClipLength(std::string_view clip) const;
    bool HasState(std::string_view state, int layer = 0) const;

    int layerCount() const { return static_cast<int>(m_Layers.size()); }
    float GetLayerWeight(int layer) const;
    /// The base layer's weight too: at 0 the figure stands at rest.
    void SetLayerWeight(int layer, float weight);

    /// Scales every state; 0 holds the pose and fires nothing.
    float speed = 1;
    /// A disabled animator neither advances nor poses; its last pose stays.
    bool enabled = true;

    /// Back to the default states, the parameters to their defaults, the pose to rest, clips bound afresh.
    void Rebind();
    /// Plays another controller on the same figure, from its defaults.
    void SetController(Ref<AnimatorController> controller);
    const Ref<AnimatorController>& controller() const { return m_Controller; }
    const Ref<Skeleton>& skeleton() const { return m_Skeleton; }

    /// Calls `handler` with the event's text whenever a clip event of that name fires.
    template <class O, class F>
    void AddEventHandler(O* owner, const std::string& name, F&& handler) {
        m_Handlers[name].Add(owner, std::forward<F>(handler));
    }
    void RemoveEventHandlers(const void* owner);
    /// Offered every clip event after the handlers; answers whether it took it. An event that neither handlers
    /// nor the receiver take is logged once by name.
    void SetEventReceiver(std::function<bool(const ClipEvent&)> receiver) { m_Receiver = std::move(receiver); }

    Event<const AnimatorStateChange&> StateEntered;
    Event<const AnimatorStateChange&> StateExited;
    /// Raised once a step has made the pose, before its events and callbacks are delivered, so that the owner
    /// can carry the bones onto its scene objects within the animation step.
    Event<> Posed;

    /// Moves the animator on by `deltaTime` seconds of game time; the animation step calls it every frame.
    void Advance(float deltaTime) override;

    /// Replaces a bone's rotation relative to its parent until the next animation step, for look-at and aim
    /// code in a late update.
    void SetBoneLocalRotation(int bone, const Quaternion& rotation);
    void SetBoneLocalPosition(int bone, const Vector3& position);
    /// The whole local transform, for a ragdoll that has taken over from the animation.
    void SetBoneLocal(int bone, const BoneTransform& local);
    const Pose& pose() const { return m_Pose; }
    const std::vector<Matrix4>& modelMatrices();
    /// For the renderer: one matrix per bone of the skin.
    const std::vector<Matrix4>& skinningMatrices();
    /// An anchor's matrix in the model's space; the identity for an unknown one.
    Matrix4 AnchorMatrix(std::string_view anchor);
    /// Gives the skinned mesh's per-bone boxes, so that `bounds()` can follow the pose.
    void SetMeshBounds(SkinnedBounds bounds) { m_MeshBounds = std::move(bounds); }
    /// The box around the posed mesh in the model's space; empty before `SetMeshBounds`.
    Bounds bounds() { return m_MeshBounds.Compute(modelMatrices()); }

private:
    struct BoundMotion {
        const AnimationClip* clip = nullptr;
        const ClipBinding* binding = nullptr;
        std::vector<BoundMotion> children;
        mutable std::vector<float> weights;
    };

    struct Playback {
        int state = -1;
        double normalized = 0;
        double previous = 0;
    };

    struct LayerRuntime {
        float weight = 1;
        BoneMask mask;
        bool masked = false;
        std::vector<BoundMotion> motions;
        Playback current;
        Playback next;
        const AnimatorTransition* transition = nullptr;
        float elapsed = 0;
        float duration = 0;
        /// After an interruption the transition starts from the pose of that moment.
        bool fromFrozen = false;
        Pose frozen;
        Pose pose;
    };

    struct Notice {
        enum Kind : uint8_t { Clip, EnterState, ExitState, EnterMachine, ExitMachine } kind;
        int layer;
        int index;
        const ClipEvent* event;
    };

    void Bind();
    BoundMotion BindMotion(const Motion& motion);
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    AnimatorStateInfo StateInfo(int layer, const Playback& playback) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);

    void AdvanceLayer(int layer, float deltaTime);
    float StateSpeed(const AnimatorState& state) const;
    float StateOffset(const AnimatorState& state) const;
    float MotionLength(const Motion& motion, const BoundMotion& bound) const;
    void AdvancePlayback(int layer, Playback& playback, float deltaTime);
    void QueueClipEvents(int layer, const Playback& playback);
    void QueueMotionEvents(int layer, const BoundMotion& bound, double from, double to);
    const AnimatorTransition* FindTransition(int layer) const;
    bool ExitTimeReached(const AnimatorTransition& transition, const Playback& playback) const;
    bool Ready(const AnimatorTransition& transition, const Playback& source, int layer, bool fromAnyState) const;
    void StartTransition(int layer, const AnimatorTransition* transition, int destination, float duration,
                         float offset);
    void FinishTransition(int layer);
    void EnterState(int layer, int state, int from);
    void ExitState(int layer, int state, int to);

    bool LayerAddsNothing(int layer) const;
    void SampleLayer(int layer, const Pose& below);
    void SampleState(int layer, const Playback& playback, Pose& into);
    void SampleMotion(const Motion& motion, BoundMotion& bound, double normalized, Pose& into, int depth);
    Pose& Scratch(int depth);
    void MixLayer(int layer);
    void Deliver();
    void DeliverClipEvent(const ClipEvent& event);

    Ref<AnimatorController> m_Controller;
    Ref<AnimationLibrary> m_Library;
    Ref<Skeleton> m_Skeleton;
    std::vector<ClipBinding> m_Bindings;
    std::vector<float> m_Values;
    std::vector<LayerRuntime> m_Layers;
    // References into it stay valid as it grows.
    std::deque<Pose> m_Scratch;
    Pose m_Pose;
    PoseMatrices m_Matrices;
    SkinnedBounds m_MeshBounds;
    std::vector<Notice> m_Notices;
    std::vector<Notice> m_Delivering;
    bool m_IsDelivering = false;
    std::map<std::string, Event<std::string_view>, std::less<>> m_Handlers;
    std::function<bool(const ClipEvent&)> m_Receiver;
    std::vector<std::string> m_Unhandled;
    mutable std::vector<std::string> m_UnknownParameters;
};

}  // namespace Engine
