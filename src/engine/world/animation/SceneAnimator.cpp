/*
 * Builds an `Animator` from a controller path and copies its pose to the transforms below the
 * object. `Bind`, called by hand or from `Start`, loads the files, forwards state changes and clip
 * events, and matches bones to transforms by name. Enabling and disabling keep a shared list of
 * components, which `PoseAll` walks in the frame's animation phase. The other methods pass through
 * to the animator; before binding, the setters do nothing and the getters give 0, false or an
 * empty string.
 */
#include "engine/world/animation/SceneAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/ComponentMethods.h"

namespace Engine {

KELVO_REGISTER(SceneAnimator);

namespace {

// The enabled components, as plain pointers that own nothing: `OnEnable` adds one and `OnDisable`
// must take it out before the component goes.
std::vector<SceneAnimator*>& Playing() {
    static std::vector<SceneAnimator*> playing;
    return playing;
}

// The clips of figures whose scenes have gone are read again when one comes back.
const bool g_FreesUnusedClips = (SceneManager::AddContentCache(AnimationLibrary::FreeUnused), true);

// Each `Bind` calls this, but the flag lets the frame step be added once; a second step would pose
// every figure twice a frame.
void JoinAnimationOnce() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    // After the animation step has posed the skeletons, before hit colliders follow the bones.
    Frame::Add(FramePhase::Animation, [] { SceneAnimator::PoseAll(); }, 50);
}

/// A content path with or without its extension, as a file.
std::optional<std::filesystem::path> ContentFile(std::string_view path, std::string_view extension) {
    std::string key(path);
    if (key.ends_with(extension)) key.resize(key.size() - extension.size());
    return ResourceIndex::Find(key, extension);
}

}  // namespace

SceneAnimator::SceneAnimator() = default;
SceneAnimator::~SceneAnimator() {
    // `animator()` hands out the `Ref`, so the animator can outlive this component. Its event
    // receiver captures `this` and is cleared here for that reason.
    if (!m_Animator) return;
    m_Animator->RemoveEventHandlers(this);
    m_Animator->SetEventReceiver({});
}

// An animator bound by hand before `Start` is kept, along with the parameters already set on it.
void SceneAnimator::Start() {
    if (!m_Animator) Bind();
}

// Nothing in the component changes until both controller and clips are loaded, so a failed call
// leaves an earlier animator and its bones in place.
bool SceneAnimator::Bind() {
    JoinAnimationOnce();
    auto controllerFile = ContentFile(m_Controller, ".xml");
    if (!controllerFile) {
        Log::Error("#World# no animator controller at '{}' for '{}'", m_Controller, gameObject().name());
        return false;
    }
    Ref<AnimatorController> controller = AnimatorController::Load(controllerFile->string());
    if (!controller) return false;
    auto modelFile = ContentFile(controller->model, ".gltf");
    Ref<AnimationLibrary> library = modelFile ? AnimationLibrary::Load(modelFile->string()) : Ref<AnimationLibrary>();
    if (!library) {
        Log::Error("#World# no clips at '{}' for '{}'", controller->model, gameObject().name());
        return false;
    }
    // The old animator may still be held elsewhere; without this its state changes would go on
    // reaching this component's listeners.
    if (m_Animator) {
        m_Animator->StateEntered.RemoveAll(this);
        m_Animator->StateExited.RemoveAll(this);
    }
    m_Animator = New<Animator>(controller, library);
    // `OnEnable` and `OnDisable` can run before there is an animator to tell, so a new one takes
    // the present state here.
    m_Animator->enabled = isActiveAndEnabled();
    m_Animator->StateEntered.Add(this, [this](const AnimatorStateChange& change) {
        StateEntered.Raise(change.layer, change.fullName, change.isMachine);
    });
    m_Animator->StateExited.Add(this, [this](const AnimatorStateChange& change) {
        StateExited.Raise(change.layer, change.fullName, change.isMachine);
    });
    m_Animator->SetEventReceiver(
        [this](const ClipEvent& event) { return ComponentMethods::Call(gameObject(), event.name, event.argument); });
    // `m_Bones` runs parallel to the skeleton: entry i belongs to bone i of the pose. A bone
    // without a transform still gets an empty entry. With hips, spine and head and no spine
    // transform, the list is hips, empty, head, and the head still reads pose entry 2.
    m_Bones.clear();
    for (const Bone& bone : m_Animator->skeleton()->bones()) {
        Transform* found = FindDescendant(transform(), bone.name);
        m_Bones.emplace_back(found);
    }
    return true;
}

void SceneAnimator::OnEnable() {
    // Joins the list even when unbound; `PoseBones` returns early until there is an animator.
    Playing().push_back(this);
    if (m_Animator) m_Animator->enabled = true;
}

void SceneAnimator::OnDisable() {
    std::erase(Playing(), this);
    if (m_Animator) m_Animator->enabled = false;
}

// Runs over the live list, so nothing called while posing may enable or disable a `SceneAnimator`:
// that would invalidate the loop's iterators.
void SceneAnimator::PoseAll() {
    for (SceneAnimator* animator : Playing()) animator->PoseBones();
}

void SceneAnimator::PoseBones() {
    if (!m_Animator) return;
    const Pose& pose = m_Animator->pose();
    // The shorter length bounds the loop, so neither the bone list nor the pose is read past its
    // end.
    size_t count = std::min(m_Bones.size(), static_cast<size_t>(pose.boneCount()));
    for (size_t i = 0; i < count; ++i) {
        if (!m_Bones[i]) continue;
        // A write marks the bone's subtree as moved, so a bone whose pose stays is left alone.
        const BoneTransform& local = pose.local(static_cast<int>(i));
        Transform& bone = *m_Bones[i];
        if (bone.localPosition() != local.position || bone.localRotation() != local.rotation ||
            bone.localScale() != local.scale)
            bone.SetLocalPose(local.position, local.rotation, local.scale);
    }
}

void SceneAnimator::SetFloat(std::string_view name, float value) {
    if (m_Animator) m_Animator->SetFloat(name, value);
}

void SceneAnimator::SetBool(std::string_view name, bool value) {
    if (m_Animator) m_Animator->SetBool(name, value);
}

void SceneAnimator::SetTrigger(std::string_view name) {
    if (m_Animator) m_Animator->SetTrigger(name);
}

void SceneAnimator::ResetTrigger(std::string_view name) {
    if (m_Animator) m_Animator->ResetTrigger(name);
}

float SceneAnimator::GetFloat(std::string_view name) const { return m_Animator ? m_Animator->GetFloat(name) : 0; }

bool SceneAnimator::GetBool(std::string_view name) const { return m_Animator && m_Animator->GetBool(name); }

float SceneAnimator::ClipLength(std::string_view clip) const { return m_Animator ? m_Animator->ClipLength(clip) : 0; }

float SceneAnimator::currentNormalizedTime(int layer) const {
    return m_Animator ? m_Animator->GetCurrentStateInfo(layer).normalizedTime : 0;
}

float SceneAnimator::currentStateLength(int layer) const {
    return m_Animator ? m_Animator->GetCurrentStateInfo(layer).length : 0;
}

// Seconds one cycle takes at the present speed, where `currentStateLength` ignores speed. A length
// of 1.2 with state speed -2 and animator speed 1.5 gives 1.2 / 3 = 0.4. Playing backwards counts
// like forwards, and a speed of 0 gives 0 instead of a division by zero.
float SceneAnimator::currentStateDuration(int layer) const {
    if (!m_Animator) return 0;
    const AnimatorStateInfo info = m_Animator->GetCurrentStateInfo(layer);
    const float speed = std::abs(info.speed * m_Animator->speed);
    return speed > 0 ? info.length / speed : 0;
}

// 0 also when the layer is not in a transition.
float SceneAnimator::transitionDuration(int layer) const {
    return m_Animator && m_Animator->IsInTransition(layer) ? m_Animator->GetTransitionInfo(layer).duration : 0;
}

int SceneAnimator::layerCount() const { return m_Animator ? m_Animator->layerCount() : 0; }

// Layers count from 0, so with two layers an index of 2 already gives 0.
float SceneAnimator::GetLayerWeight(int layer) const {
    return m_Animator && layer < m_Animator->layerCount() ? m_Animator->GetLayerWeight(layer) : 0;
}

void SceneAnimator::SetLayerWeight(int layer, float weight) {
    if (m_Animator && layer < m_Animator->layerCount()) m_Animator->SetLayerWeight(layer, weight);
}

float SceneAnimator::speed() const { return m_Animator ? m_Animator->speed : 0; }

void SceneAnimator::SetSpeed(float speed) {
    if (m_Animator) m_Animator->speed = speed;
}

// Resets the animator it has; unlike `Bind`, it reads no files and keeps the bone list.
void SceneAnimator::Rebind() {
    if (m_Animator) m_Animator->Rebind();
}

// Compares names only, so a parameter of any type counts.
bool SceneAnimator::HasParameter(std::string_view name) const {
    if (!m_Animator || !m_Animator->controller()) return false;
    return std::ranges::any_of(m_Animator->controller()->parameters,
                               [name](const AnimatorParameter& parameter) { return parameter.name == name; });
}

void SceneAnimator::Play(std::string_view state, int layer, float normalizedTime) {
    if (m_Animator) m_Animator->Play(state, layer, normalizedTime);
}

// The handler is filed under `this`, the key by which the destructor removes it. Before binding it
// is dropped, not kept for later, so the caller has to bind first and ask again.
bool SceneAnimator::OnEvent(const std::string& name, std::function<void(std::string_view)> handler) {
    if (!m_Animator) return false;
    m_Animator->AddEventHandler(this, name, [handler = std::move(handler)](std::string_view text) { handler(text); });
    return true;
}

std::string SceneAnimator::currentState(int layer) const {
    return m_Animator ? std::string(m_Animator->GetCurrentStateInfo(layer).fullName) : std::string();
}

}  // namespace Engine
