#pragma once
#include "engine/animation/Motion.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationLibrary;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// Which transitions may cut short a transition under way: those leaving its source, its destination, both
/// (in the order named), or none.
enum class TransitionInterruption : uint8_t { None, Source, Destination, SourceThenDestination, DestinationThenSource };

struct AnimatorTransition {
    /// The state it goes to, in the layer's list; a transition to a sub-machine goes to that machine's default.
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// In the source's normalised time; below 1, it comes round every cycle of a looping state.
    float exitTime = 1;
    /// Seconds.
    float duration = 0.1f;
    /// The destination's normalised time at the start.
    float offset = 0;
    TransitionInterruption interruption = TransitionInterruption::None;
    /// Only for transitions from any state: whether it may restart the state it goes to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    /// Sub-machine names and the state's own, joined by dots: "Combat.Attack".
    std::string fullName;
    std::string tag;
    Motion motion;
    float speed = 1;
    int speedParameter = -1;
    float cycleOffset = 0;
    int cycleOffsetParameter = -1;
    /// The machines it lies in, from the outermost; indices into the layer's machines.
    std::vector<int> machines;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorStateMachine {
    std::string name;
    std::string fullName;
    int parent = -1;
    /// The state entered when a transition goes to this machine.
    int defaultState = -1;
};

enum class LayerBlending : uint8_t { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    LayerBlending blending = LayerBlending::Override;
    /// Bone names whose subtrees the layer moves; empty moves every bone.
    std::vector<std::string> mask;
    int defaultState = -1;
    std::vector<AnimatorState> states;
    /// Sub-machines; the layer itself is the root and has no entry.
    std::vector<AnimatorStateMachine> machines;
    std::vector<AnimatorTransition> anyState;

    int FindState(std::string_view name) const;
};

/// The definition of how a figure moves: parameters, layers of state machines, their states and transitions.
/// Read from XML, shared by every animator that plays it.
class AnimatorController : public Object {
public:
    static constexpr int kMaxLayers = 4;

    /// An empty reference, with an error line giving the path, line and what is wrong, when the file is bad.
    static Ref<AnimatorController> Load(const std::string& path);
    /// The same from text; `where` names it in errors.
    static Ref<AnimatorController> Parse(std::string_view xml, const std::string& where);

    std::string name;
    /// The model file whose clips the states name, relative to the content folder.
    std::string model;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    /// Every clip any state names, for checks against a model.
    std::vector<std::string> ClipNames() const;
    /// What the figure lacks for this controller: clips its states name and bones its layers mask, one line
    /// each; empty when it has everything. For the content check.
    std::vector<std::string> ProblemsWith(const AnimationLibrary& figure) const;
};

}  // namespace Engine
