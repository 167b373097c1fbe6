#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Animator;

/// Plays an animator controller ("animation/zombie") on the bones below its object: after each animation step
/// it puts the pose on the bone transforms found by name, so skinned meshes, hit colliders and objects parented
/// to bones follow. Disabled, it holds the last pose and leaves the bones alone (to a ragdoll, say). A clip event
/// calls the method of its name on every component of the object that declares one, and the `OnEvent` handlers.
class SceneAnimator : public Component {
public:
    static void Describe(Type<SceneAnimator>& type) {
        type.Name("Engine::SceneAnimator").Base<Component>().Field("controller", &SceneAnimator::m_Controller);
    }
    SceneAnimator();
    ~SceneAnimator() override;

    void SetController(std::string path) { m_Controller = std::move(path); }
    const std::string& controllerPath() const { return m_Controller; }
    /// Reads the controller and its model's clips and binds the bones now; `Start` does it otherwise.
    bool Bind();
    /// The animation layer's animator; empty until bound.
    const Ref<Animator>& animator() const { return m_Animator; }

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    /// 0 for a layer the controller lacks, or before binding.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    int layerCount() const;
    /// Back to the default pose and the first states, the parameters kept.
    void Rebind();
    bool GetBool(std::string_view name) const;
    /// The length of one of the figure's clips; 0 for none or before binding.
    float ClipLength(std::string_view clip) const;
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Calls `handler` with the event's text whenever a clip event of that name fires, until this component goes;
    /// false before the animator is bound.
    bool OnEvent(const std::string& name, std::function<void(std::string_view)> handler);
    /// The current state of a layer, by its full name.
    std::string currentState(int layer = 0) const;
    /// Cycles of the current state played (0.5 halfway through the first); 0 before binding.
    float currentNormalizedTime(int layer = 0) const;
    /// Seconds of one cycle of the current state; 0 before binding.
    float currentStateLength(int layer = 0) const;

    /// Puts every playing animator's pose on its bones; the frame's animation phase does it after the step.
    static void PoseAll();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void PoseBones();

    std::string m_Controller;
    Ref<Animator> m_Animator;
    std::vector<Ref<Transform>> m_Bones;
};

}  // namespace Engine
