/*
 * Runs a controller's layered state machines over a figure's clips and makes one pose from them
 * each step. Advance moves the playback of every layer, queues the clip events it passes and picks
 * transitions, then samples the layers from the lowest up into m_Pose. State changes and clip
 * events are kept as notices and handed out by Deliver at the end. Positions count cycles, not
 * seconds: 2.25 is a quarter into the third cycle. Bindings, layer runtimes and bound motions
 * mirror the library and controller by index and point into them, so Rebind rebuilds them
 * together.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine {

namespace {

constexpr size_t kNoticeCapacity = 64;
// An empty state still has a cycle, so that exit times work on it.
constexpr float kEmptyStateLength = 1;

}  // namespace

Animator::Animator(Ref<AnimatorController> controller, Ref<AnimationLibrary> library)
    : m_Controller(std::move(controller)), m_Library(std::move(library)) {
    // Deliver swaps the two lists, so both get the room; a step with up to 64 notices then
    // allocates nothing for them.
    m_Notices.reserve(kNoticeCapacity);
    m_Delivering.reserve(kNoticeCapacity);
    Rebind();
    AnimationSystem::Add(this, AnimationStage::Poses);
}

// The animation system keeps a bare pointer to the animator, so it must be withdrawn here.
Animator::~Animator() { AnimationSystem::Remove(this); }

// ---- binding

void Animator::Rebind() {
    // Without a library or its skeleton an empty one stands in, so the code below can dereference
    // m_Skeleton without a check.
    m_Skeleton = m_Library && m_Library->skeleton ? m_Library->skeleton : New<Skeleton>();
    Bind();
    m_Pose.ResetToBind(*m_Skeleton);
    m_Matrices.Invalidate();
    // Waiting notices hold state and machine indices that mean nothing in another controller.
    m_Notices.clear();
    if (!m_Controller) return;
    // The first step delivers the default states' entries along with its events.
    for (int layer = 0; layer < layerCount(); ++layer) {
        // With -1 as the state left behind, every machine around the default state is announced as
        // entered too.
        int state = m_Controller->layers[layer].defaultState;
        m_Layers[layer].current = {state, 0, 0};
        EnterState(layer, state, -1);
    }
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // The exits are queued and delivered while the former controller is still in place, because
    // Deliver looks up the names of states and machines in m_Controller. A running transition has
    // two states entered, so both are left, the destination first.
    for (int layer = 0; layer < layerCount(); ++layer) {
        LayerRuntime& runtime = m_Layers[layer];
        if (runtime.next.state >= 0) ExitState(layer, runtime.next.state, -1);
        if (runtime.current.state >= 0) ExitState(layer, runtime.current.state, -1);
    }
    Deliver();
    m_Controller = std::move(controller);
    Rebind();
}

void Animator::Bind() {
    // All bindings must be in place before any motion is bound: BindMotion keeps addresses of
    // elements of m_Bindings, and a later push_back could move them.
    m_Bindings.clear();
    if (m_Library)
        for (const Ref<AnimationClip>& clip : m_Library->clips) m_Bindings.push_back(clip->Bind(*m_Skeleton));
    m_Values.clear();
    m_Layers.clear();
    if (!m_Controller) return;
    // Values of every kind are kept as floats, at the index the parameter has in the controller;
    // conditions and blend trees read them by that index.
    for (const AnimatorParameter& parameter : m_Controller->parameters) m_Values.push_back(parameter.defaultValue);
    m_Layers.resize(m_Controller->layers.size());
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        const AnimatorLayer& layer = m_Controller->layers[i];
        LayerRuntime& runtime = m_Layers[i];
        runtime.weight = layer.defaultWeight;
        runtime.masked = !layer.mask.empty();
        std::vector<int> roots;
        for (const std::string& bone : layer.mask) {
            int index = m_Skeleton->FindBone(bone);
            if (index < 0)
                Log::Error("#Animation# layer '{}' masks bone '{}', which the figure lacks", layer.name, bone);
            roots.push_back(index);
        }
        runtime.mask = BoneMask::Under(*m_Skeleton, roots);
        // One bound motion per state, in the order of the states, so that a state's index finds
        // both.
        for (const AnimatorState& state : layer.states) runtime.motions.push_back(BindMotion(state.motion));
        runtime.pose.ResetToBind(*m_Skeleton);
        runtime.frozen.ResetToBind(*m_Skeleton);
    }
}

// Builds a tree of the same shape as the motion, with clip names resolved to pointers. An empty or
// unknown name leaves the clip null, which later counts as an empty motion one second long. The
// weights start at zero and are filled in by MotionLength.
Animator::BoundMotion Animator::BindMotion(const Motion& motion) {
    BoundMotion bound;
    if (!motion.clip.empty() && m_Library) {
        for (size_t i = 0; i < m_Library->clips.size(); ++i)
            if (m_Library->clips[i]->name == motion.clip) {
                bound.clip = m_Library->clips[i].get();
                bound.binding = &m_Bindings[i];
            }
        // Every figure of a kind shares the fault: one line for the file is enough.
        static std::set<std::string, std::less<>> reported;
        if (!bound.clip && reported.insert(m_Library->path + "#" + motion.clip).second)
            Log::Error("#Animation# {} has no clip '{}'", m_Library->path, motion.clip);
    }
    for (const Motion& child : motion.children) bound.children.push_back(BindMotion(child));
    bound.weights.assign(motion.children.size(), 0.f);
    return bound;
}

// ---- parameters

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    // A parameter of another kind is treated like an unknown one: setters then do nothing, and
    // getters return zero or false.
    int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index >= 0 && m_Controller->parameters[index].type == type) return index;
    // Each name is remembered per animator, so a call made every frame logs a single line.
    if (std::find(m_UnknownParameters.begin(), m_UnknownParameters.end(), name) == m_UnknownParameters.end()) {
        m_UnknownParameters.emplace_back(name);
        Log::Error("#Animation# controller '{}' has no parameter '{}' of that kind",
                   m_Controller ? m_Controller->name : "", name);
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) m_Values[i] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    // The float holds whole numbers exactly up to 16,777,216; 16,777,217 would read back as
    // 16,777,216.
    if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0) m_Values[i] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) m_Values[i] = value ? 1.f : 0.f;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it, so it
// may wait over many steps.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) m_Values[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) m_Values[i] = 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? m_Values[i] : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(m_Values[i]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = m_Controller ? m_Controller->FindParameter(name) : -1;
    // Reading a trigger as a flag tells whether it is still waiting.
    if (i >= 0 && m_Controller->parameters[i].type == AnimatorParameterType::Trigger) return m_Values[i] != 0;
    i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && m_Values[i] != 0;
}

// All conditions must hold, and a transition without any passes at once; it is then governed by
// its exit time, if it has one.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        float value = m_Values[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0;
                break;
            case ConditionMode::IfNot:
                holds = value == 0;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called when a transition is taken, not when it is merely tested, so a trigger is not lost on a
// transition that was not ready. Layers share the parameters and advance in order: a trigger
// consumed by layer 0 is already clear when layer 1 looks for its transitions in the same step.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (m_Controller->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
            m_Values[condition.parameter] = 0;
}

// ---- playing states directly

namespace {

// What FindState finds takes precedence; otherwise the first state in the layer whose `name`
// matches is used, so a name shared by several states gives the earliest.
int ResolveState(const AnimatorLayer& layer, std::string_view name) {
    int state = layer.FindState(name);
    if (state >= 0) return state;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool Animator::HasState(std::string_view state, int layer) const {
    return layer >= 0 && layer < layerCount() && ResolveState(m_Controller->layers[layer], state) >= 0;
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
    if (layer < 0 || layer >= layerCount()) return;
    int state = ResolveState(m_Controller->layers[layer], name);
    if (state < 0) {
        Log::Error("#Animation# controller '{}' has no state '{}'", m_Controller->name, name);
        return;
    }
    LayerRuntime& runtime = m_Layers[layer];
    // A running transition is dropped. Its destination was already announced as entered, so it
    // gets its exit notice as well as the current state.
    if (runtime.next.state >= 0) ExitState(layer, runtime.next.state, state);
    ExitState(layer, runtime.current.state, state);
    runtime.next = {};
    runtime.transition = nullptr;
    runtime.fromFrozen = false;
    // Must come before `current` is overwritten: the old state tells which machines are shared and
    // therefore not entered anew.
    EnterState(layer, state, runtime.current.state);
    // Both positions start equal, so events before the starting point stay silent: playing from
    // 0.5 does not fire one at 0.25 of the cycle.
    runtime.current = {state, normalizedTime, normalizedTime};
}

void Animator::CrossFade(std::string_view name, float seconds, int layer, float normalizedTime) {
    if (layer < 0 || layer >= layerCount()) return;
    int state = ResolveState(m_Controller->layers[layer], name);
    if (state < 0) {
        Log::Error("#Animation# controller '{}' has no state '{}'", m_Controller->name, name);
        return;
    }
    // There is no controller transition behind this blend, hence no interruption rule:
    // FindTransition finds nothing until the blend has ended. Another Play or CrossFade can still
    // cut it short.
    StartTransition(layer, nullptr, state, seconds, normalizedTime);
}

// ---- reading the state

AnimatorStateInfo Animator::StateInfo(int layer, const Playback& playback) const {
    const AnimatorState& state = m_Controller->layers[layer].states[playback.state];
    return {state.name,
            state.fullName,
            state.tag,
            MotionLength(state.motion, m_Layers[layer].motions[playback.state]),
            static_cast<float>(playback.normalized),
            StateSpeed(state)};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return StateInfo(layer, m_Layers[layer].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || m_Layers[layer].next.state < 0) return {};
    return StateInfo(layer, m_Layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_Layers[layer].next.state >= 0;
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRuntime& runtime = m_Layers[layer];
    return {runtime.duration, runtime.duration > 0 ? std::min(1.f, runtime.elapsed / runtime.duration) : 1.f};
}

float Animator::ClipLength(std::string_view clip) const {
    Ref<AnimationClip> found = m_Library ? m_Library->FindClip(clip) : Ref<AnimationClip>();
    return found ? found->length : 0.f;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? m_Layers[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) m_Layers[layer].weight = std::clamp(weight, 0.f, 1.f);
}

void Animator::RemoveEventHandlers(const void* owner) {
    // Takes the owner off every event name. The entries themselves stay in the map, which is why
    // DeliverClipEvent also asks whether a handler list is empty.
    for (auto& [name, handlers] : m_Handlers) handlers.RemoveAll(owner);
}

// ---- the step

void Animator::Advance(float deltaTime) {
    if (!enabled || !m_Controller || m_Layers.empty()) return;
    float step = deltaTime * speed;
    // With a step of zero or less the machines stand still, and a negative speed does not play
    // backwards. The pose is still rebuilt and notices still go out, so a Play on a halted
    // animator shows at once.
    if (step > 0)
        for (int layer = 0; layer < layerCount(); ++layer) AdvanceLayer(layer, step);
    // The pose is made afresh on each step, so bones set by hand keep their values only until the
    // next one.
    m_Pose.ResetToBind(*m_Skeleton);
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (LayerAddsNothing(layer)) continue;
        SampleLayer(layer, m_Pose);
        MixLayer(layer);
    }
    m_Matrices.Invalidate();
    // Raised when all layers are mixed and before the notices go out: the point at which handlers
    // can adjust bones on top of the finished pose.
    Posed.Raise();
    Deliver();
}

float Animator::StateSpeed(const AnimatorState& state) const {
    // The parameter multiplies the state's speed, whereas in StateOffset the parameter replaces
    // the fixed offset.
    return state.speed * (state.speedParameter >= 0 ? m_Values[state.speedParameter] : 1.f);
}

float Animator::StateOffset(const AnimatorState& state) const {
    return state.cycleOffsetParameter >= 0 ? m_Values[state.cycleOffsetParameter] : state.cycleOffset;
}

// Gives the length of one cycle in seconds and, for a blend tree, refreshes bound.weights on the
// way; QueueMotionEvents and SampleMotion rely on that. The length is the weighted sum of the
// children's: a walk of 1 s at weight 0.75 and a run of 0.6 s at 0.25 give 0.9 s. Children without
// weight are not visited, so their own weights may be stale.
float Animator::MotionLength(const Motion& motion, const BoundMotion& bound) const {
    if (motion.kind == BlendTreeKind::Clip) return bound.clip ? bound.clip->length : kEmptyStateLength;
    if (motion.kind == BlendTreeKind::Simple1D)
        BlendWeights1D(motion, m_Values[motion.parameterX], bound.weights);
    else
        BlendWeights2D(motion, {m_Values[motion.parameterX], m_Values[motion.parameterY]}, bound.weights);
    float length = 0;
    for (size_t i = 0; i < motion.children.size(); ++i)
        if (bound.weights[i] > 0) length += bound.weights[i] * MotionLength(motion.children[i], bound.children[i]);
    return length > 0 ? length : kEmptyStateLength;
}

void Animator::AdvancePlayback(int layer, Playback& playback, float deltaTime) {
    const AnimatorState& state = m_Controller->layers[layer].states[playback.state];
    float length = MotionLength(state.motion, m_Layers[layer].motions[playback.state]);
    playback.previous = playback.normalized;
    // Seconds become a share of the cycle: a step of 0.1 s at speed 2 over a length of 0.5 s adds
    // 0.4. The position is not wrapped, because exit times and events need to know the cycle.
    playback.normalized += static_cast<double>(deltaTime) * StateSpeed(state) / length;
}

void Animator::AdvanceLayer(int layer, float deltaTime) {
    LayerRuntime& runtime = m_Layers[layer];
    AdvancePlayback(layer, runtime.current, deltaTime);
    // After an interruption the source side shows a frozen pose, so its clip is silent. Its
    // position still moves on, as exit times are measured on it.
    if (!runtime.fromFrozen) QueueClipEvents(layer, runtime.current);
    if (runtime.next.state >= 0) {
        AdvancePlayback(layer, runtime.next, deltaTime);
        QueueClipEvents(layer, runtime.next);
        runtime.elapsed += deltaTime;
        // Finishing comes before the search below, so a transition out of the state just reached
        // can start in the same step. That search runs once, so a layer starts at most one
        // transition per step.
        if (runtime.elapsed >= runtime.duration) FinishTransition(layer);
    }
    if (const AnimatorTransition* transition = FindTransition(layer)) {
        ConsumeTriggers(*transition);
        StartTransition(layer, transition, transition->destination, transition->duration, transition->offset);
    }
}

// True in the one step whose half-open range (previous, normalized] holds the exit point. For an
// exit time of 0.75 and a step from 1.6 to 1.8, floor(1.8 - 0.75) = 1 moves the point to 1.75,
// which was crossed. Exit times of 1 or more are taken as they are, so 2.5 is met once and not
// again in later cycles.
bool Animator::ExitTimeReached(const AnimatorTransition& transition, const Playback& playback) const {
    double exit = transition.exitTime;
    if (exit < 1) {
        // Comes round once a cycle: the crossing of exit + k for the cycle the step ends in, or the one before.
        double cycle = std::floor(playback.normalized - exit);
        // Before the first crossing the floor is -1, at 0.5 with an exit time of 0.75 for example;
        // the limit keeps the point from moving below the exit time itself.
        exit += std::max(0.0, cycle);
    }
    return playback.previous < exit && exit <= playback.normalized;
}

bool Animator::Ready(const AnimatorTransition& transition, const Playback& source, int layer, bool fromAnyState) const {
    const LayerRuntime& runtime = m_Layers[layer];
    // Without this a transition from any state whose condition stays true would start again on
    // every step, even when the layer is already in its destination or on the way there.
    if (fromAnyState && !transition.canTransitionToSelf &&
        (transition.destination == runtime.current.state || transition.destination == runtime.next.state))
        return false;
    // The crossing and the conditions must meet in the same step. With an exit time below 1, a
    // condition that turns true just after the crossing waits for the next cycle.
    if (transition.hasExitTime && !ExitTimeReached(transition, source)) return false;
    return ConditionsHold(transition);
}

// Candidates are tried in a fixed order, and the first that is ready wins: transitions from any
// state, then those of the states in play, each list in the controller's order. During a
// transition its interruption rule decides whether there is a search at all and which of the two
// states is asked first.
const AnimatorTransition* Animator::FindTransition(int layer) const {
    const LayerRuntime& runtime = m_Layers[layer];
    const AnimatorLayer& definition = m_Controller->layers[layer];
    const bool transitioning = runtime.next.state >= 0;
    TransitionInterruption interruption =
        transitioning && runtime.transition ? runtime.transition->interruption : TransitionInterruption::None;
    if (transitioning && interruption == TransitionInterruption::None) return nullptr;
    for (const AnimatorTransition& transition : definition.anyState)
        if (Ready(transition, runtime.current, layer, true)) return &transition;
    auto from = [&](const Playback& playback) -> const AnimatorTransition* {
        // The running transition belongs to the source state, and its conditions may still hold;
        // leaving it out stops it from interrupting itself.
        for (const AnimatorTransition& transition : definition.states[playback.state].transitions)
            if (&transition != runtime.transition && Ready(transition, playback, layer, false)) return &transition;
        return nullptr;
    };
    if (!transitioning) return from(runtime.current);
    const AnimatorTransition* found = nullptr;
    switch (interruption) {
        case TransitionInterruption::Source:
            found = from(runtime.current);
            break;
        case TransitionInterruption::Destination:
            found = from(runtime.next);
            break;
        case TransitionInterruption::SourceThenDestination:
            found = from(runtime.current);
            if (!found) found = from(runtime.next);
            break;
        case TransitionInterruption::DestinationThenSource:
            found = from(runtime.next);
            if (!found) found = from(runtime.current);
            break;
        case TransitionInterruption::None:
            break;
    }
    return found;
}

void Animator::StartTransition(int layer, const AnimatorTransition* transition, int destination, float duration,
                               float offset) {
    LayerRuntime& runtime = m_Layers[layer];
    // An instant change with nothing running swaps the states directly. An instant change during a
    // transition takes the longer way below, so that the states of that transition are left in
    // order, and is finished on the last line.
    if (duration <= 0 && runtime.next.state < 0) {
        ExitState(layer, runtime.current.state, destination);
        EnterState(layer, destination, runtime.current.state);
        runtime.current = {destination, offset, offset};
        runtime.transition = nullptr;
        return;
    }
    if (runtime.next.state >= 0) {
        // Cut short: the transition goes on from the pose of this moment, and the state it came from is left.
        runtime.frozen = runtime.pose;
        runtime.fromFrozen = true;
        ExitState(layer, runtime.current.state, destination);
        // The destination of the interrupted transition becomes the source of the new one. It was
        // announced when that transition began, so it gets no second entry notice here.
        runtime.current = runtime.next;
        runtime.next = {};
    }
    runtime.transition = transition;
    runtime.elapsed = 0;
    runtime.duration = duration;
    // The destination is entered when the transition begins, and the source is left when it ends:
    // in a blend of 0.3 s both count as entered for that time.
    EnterState(layer, destination, runtime.current.state);
    runtime.next = {destination, offset, offset};
    if (duration <= 0) FinishTransition(layer);
}

void Animator::FinishTransition(int layer) {
    LayerRuntime& runtime = m_Layers[layer];
    ExitState(layer, runtime.current.state, runtime.next.state);
    runtime.current = runtime.next;
    runtime.next = {};
    runtime.transition = nullptr;
    // `fromFrozen` holds only while there is a next state; SampleLayer would otherwise go on
    // showing the frozen pose instead of the new current state.
    runtime.fromFrozen = false;
    runtime.elapsed = runtime.duration = 0;
}

// ---- callbacks, queued until the pose is made so that handlers see a settled animator

void Animator::EnterState(int layer, int state, int from) {
    // Machines that hold both states are passed over. Going from a state in machines 0 and 1 to
    // one in 0 and 2 announces machine 2 and then the state; ExitState, for the same change,
    // announces the state and then machine 1. Entries follow the order of the machine list and
    // exits the reverse, with the state innermost in both.
    if (state < 0) return;
    const AnimatorLayer& definition = m_Controller->layers[layer];
    const std::vector<int>& machines = definition.states[state].machines;
    const std::vector<int>* left = from >= 0 ? &definition.states[from].machines : nullptr;
    for (int machine : machines)
        if (!left || std::find(left->begin(), left->end(), machine) == left->end())
            m_Notices.push_back({Notice::EnterMachine, layer, machine, nullptr});
    m_Notices.push_back({Notice::EnterState, layer, state, nullptr});
}

void Animator::ExitState(int layer, int state, int to) {
    if (state < 0) return;
    const AnimatorLayer& definition = m_Controller->layers[layer];
    m_Notices.push_back({Notice::ExitState, layer, state, nullptr});
    const std::vector<int>& machines = definition.states[state].machines;
    const std::vector<int>* entered = to >= 0 ? &definition.states[to].machines : nullptr;
    for (auto machine = machines.rbegin(); machine != machines.rend(); ++machine)
        if (!entered || std::find(entered->begin(), entered->end(), *machine) == entered->end())
            m_Notices.push_back({Notice::ExitMachine, layer, *machine, nullptr});
}

void Animator::QueueClipEvents(int layer, const Playback& playback) {
    const AnimatorState& state = m_Controller->layers[layer].states[playback.state];
    // SampleState adds the same offset, so events fire where the pose shows them.
    double offset = StateOffset(state);
    QueueMotionEvents(layer, m_Layers[layer].motions[playback.state], playback.previous + offset,
                      playback.normalized + offset);
}

void Animator::QueueMotionEvents(int layer, const BoundMotion& bound, double from, double to) {
    if (bound.clip) {
        // Cycles become clip time: with a length of 2 s, 0.9 to 1.1 is 1.8 to 2.2, and
        // CollectEvents sees to the wrap.
        double length = bound.clip->length;
        bound.clip->CollectEvents(from * length, to * length, [&](const ClipEvent& event) {
            // The notice points at the event inside the clip, so the clip and its event list must
            // stay unchanged until it is delivered.
            m_Notices.push_back({Notice::Clip, layer, 0, &event});
        });
        return;
    }
    // A blend tree speaks through its heaviest child, so that walk and run do not both step.
    auto heaviest = std::max_element(bound.weights.begin(), bound.weights.end());
    if (heaviest != bound.weights.end() && *heaviest > 0)
        QueueMotionEvents(layer, bound.children[heaviest - bound.weights.begin()], from, to);
}

void Animator::Deliver() {
    // A handler that calls SetController gets here again; the inner call must not disturb the list
    // being walked.
    if (m_Notices.empty() || m_IsDelivering) return;
    // Handlers may play states or set triggers; what they cause is delivered on the next step.
    m_IsDelivering = true;
    // The destructor also runs when a handler throws. If the flag stayed set, no later notice
    // would ever be delivered.
    struct Done {
        Animator& animator;
        ~Done() {
            animator.m_Delivering.clear();
            animator.m_IsDelivering = false;
        }
    } done{*this};
    // Handlers then append to the other, empty list, so the loop below is not invalidated by what
    // they cause.
    m_Delivering.swap(m_Notices);
    // A handler may replace the controller; this reference keeps alive the one that the remaining
    // notices index into.
    const Ref<AnimatorController> controller = m_Controller;
    for (const Notice& notice : m_Delivering) {
        if (notice.kind == Notice::Clip) {
            DeliverClipEvent(*notice.event);
            continue;
        }
        const AnimatorLayer& layer = controller->layers[notice.layer];
        bool machine = notice.kind == Notice::EnterMachine || notice.kind == Notice::ExitMachine;
        AnimatorStateChange change{
            notice.layer, machine ? layer.machines[notice.index].fullName : layer.states[notice.index].fullName,
            machine};
        if (notice.kind == Notice::EnterState || notice.kind == Notice::EnterMachine)
            StateEntered.Raise(change);
        else
            StateExited.Raise(change);
    }
}

// Handlers registered by name and the general receiver both get the event. If neither takes it, a
// warning is logged once per event name for this animator.
void Animator::DeliverClipEvent(const ClipEvent& event) {
    bool heard = false;
    auto handlers = m_Handlers.find(event.name);
    if (handlers != m_Handlers.end() && !handlers->second.Empty()) {
        handlers->second.Raise(event.argument);
        heard = true;
    }
    if (m_Receiver && m_Receiver(event)) heard = true;
    if (heard || std::find(m_Unhandled.begin(), m_Unhandled.end(), event.name) != m_Unhandled.end()) return;
    m_Unhandled.push_back(event.name);
    Log::Warning("#Animation# nothing handles clip event '{}'", event.name);
}

// ---- posing

Pose& Animator::Scratch(int depth) {
    while (static_cast<int>(m_Scratch.size()) <= depth) m_Scratch.emplace_back().ResetToBind(*m_Skeleton);
    // The pose still holds what its last user left, so callers overwrite it before sampling into
    // it.
    return m_Scratch[depth];
}

bool Animator::LayerAddsNothing(int layer) const {
    const LayerRuntime& runtime = m_Layers[layer];
    if (runtime.weight <= 0) return true;
    // An empty state that is not blending keeps the pose below as it is (override) or adds nothing (additive).
    return layer > 0 && runtime.next.state < 0 && !runtime.fromFrozen &&
           m_Controller->layers[layer].states[runtime.current.state].motion.empty();
}

// Leaves the layer's result in runtime.pose without touching the figure's pose, which MixLayer
// changes afterwards. Clips write just their keyed channels, so both sides of a transition must
// start from the same base; otherwise unkeyed bones would keep values from an earlier step.
void Animator::SampleLayer(int layer, const Pose& below) {
    LayerRuntime& runtime = m_Layers[layer];
    const bool additive = m_Controller->layers[layer].blending == LayerBlending::Additive;
    // An empty state adds nothing: over what is below for an override layer, the rest pose for an additive one.
    Pose& pose = runtime.pose;
    if (additive || layer == 0)
        pose.ResetToBind(*m_Skeleton);
    else
        pose = below;
    if (runtime.fromFrozen)
        pose = runtime.frozen;
    else
        SampleState(layer, runtime.current, pose);
    if (runtime.next.state < 0) return;
    // Scratch pose 0 is reserved for the destination. Blend trees start at depth 1 and use 2 and
    // 3, then 4 and 5 one level deeper, so they never write over it.
    Pose& next = Scratch(0);
    if (additive || layer == 0)
        next.ResetToBind(*m_Skeleton);
    else
        next = below;
    SampleState(layer, runtime.next, next);
    // The share of the destination: 0.1 s into a blend of 0.4 s gives 0.25.
    float t = runtime.duration > 0 ? std::min(1.f, runtime.elapsed / runtime.duration) : 1.f;
    pose.BlendTowards(next, t);
}

void Animator::SampleState(int layer, const Playback& playback, Pose& into) {
    const AnimatorState& state = m_Controller->layers[layer].states[playback.state];
    SampleMotion(state.motion, m_Layers[layer].motions[playback.state], playback.normalized + StateOffset(state), into,
                 1);
}

void Animator::SampleMotion(const Motion& motion, BoundMotion& bound, double normalized, Pose& into, int depth) {
    if (motion.kind == BlendTreeKind::Clip) {
        // The clip wraps or holds this time itself. All children of a tree get the same normalized
        // position, so a short and a long clip stay in step.
        if (bound.clip) bound.clip->Sample(normalized * bound.clip->length, *bound.binding, into);
        return;
    }
    // Called for the weights, not the length: parameters may have changed since the playback
    // advanced, and on a step of zero it did not advance at all.
    MotionLength(motion, bound);
    float total = 0;
    Pose& base = Scratch(2 * depth);
    Pose& child = Scratch(2 * depth + 1);
    // `into` changes with each child mixed in, so its starting pose is kept for the later children
    // to start from.
    base = into;
    for (size_t i = 0; i < motion.children.size(); ++i) {
        float weight = bound.weights[i];
        if (weight <= 0) continue;
        child = base;
        SampleMotion(motion.children[i], bound.children[i], normalized, child, depth + 1);
        // Weights 0.5, 0.3 and 0.2 give shares of 1, 0.375 and 0.2, which in a linear mix leaves
        // each child its own weight. The first child with weight replaces the starting pose
        // entirely.
        total += weight;
        // A running mean: each child takes its share of what has been mixed so far.
        into.BlendTowards(child, weight / total);
    }
}

void Animator::MixLayer(int layer) {
    LayerRuntime& runtime = m_Layers[layer];
    // A null mask stands for a layer that names no bones and so is not restricted to a part of the
    // figure.
    const BoneMask* mask = runtime.masked ? &runtime.mask : nullptr;
    if (m_Controller->layers[layer].blending == LayerBlending::Additive)
        m_Pose.AddDifference(runtime.pose, *m_Skeleton, runtime.weight, mask);
    else
        m_Pose.BlendTowards(runtime.pose, runtime.weight, mask);
}

void Animator::SetBoneLocalRotation(int bone, const Quaternion& rotation) {
    // An index out of range, such as the -1 of a bone that was not found, is ignored. The other
    // two setters do the same, and each marks the matrices as out of date.
    if (bone < 0 || bone >= m_Pose.boneCount()) return;
    m_Pose.local(bone).rotation = rotation;
    m_Matrices.Invalidate();
}

void Animator::SetBoneLocalPosition(int bone, const Vector3& position) {
    if (bone < 0 || bone >= m_Pose.boneCount()) return;
    m_Pose.local(bone).position = position;
    m_Matrices.Invalidate();
}

void Animator::SetBoneLocal(int bone, const BoneTransform& local) {
    if (bone < 0 || bone >= m_Pose.boneCount()) return;
    m_Pose.local(bone) = local;
    m_Matrices.Invalidate();
}

const std::vector<Matrix4>& Animator::modelMatrices() { return m_Matrices.model(*m_Skeleton, m_Pose); }

const std::vector<Matrix4>& Animator::skinningMatrices() { return m_Matrices.skinning(*m_Skeleton, m_Pose); }

Matrix4 Animator::AnchorMatrix(std::string_view anchor) {
    int index = m_Skeleton->FindAnchor(anchor);
    // An unknown anchor gives the identity, which places things at the model's origin.
    if (index < 0) return Matrix4(1);
    const BoneAnchor& found = m_Skeleton->anchors()[index];
    // The anchor's own offset applies first and the bone's model matrix after it, so the anchor
    // follows the bone in the current pose.
    return modelMatrices()[found.bone] * found.local;
}

}  // namespace Engine
