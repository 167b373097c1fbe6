/*
 * Turns the XML text of an animator controller into an AnimatorController whose parameters, states
 * and machines refer to each other by index instead of by name. Each layer is read in two passes:
 * the first places its machines and states and queues their transitions, the second works out the
 * defaults and then resolves the queue, so a transition may name a state that stands later in the
 * text. Parameters come before layers, because states, blend trees and conditions look them up.
 * Input the reader rejects throws an XmlFault. The finished controller answers lookups by name and
 * can be checked against a figure's clips and bones.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/XmlText.h"
#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

// The fault carries the node's offset in the parsed text, so that it can be tied to a place in the
// XML.
XmlFault Fault(const pugi::xml_node& node, const std::string& message) {
    return XmlFault(node.offset_debug(), message);
}

// Only a missing attribute gives the fallback. One that is present but empty is a fault, because
// from_chars finds no number in it.
float ReadFloat(const pugi::xml_node& node, const char* name, float fallback) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    float value = 0;
    // from_chars reads the same whatever the locale.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole attribute: "1.5s" parses as 1.5 but stops before the "s", so
    // `end` falls short and the text is refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw Fault(node, std::string("'") + name + "' is not a number");
    return value;
}

// Takes a comma, spaces or both between the numbers: "0.5,-1" becomes "0.5 -1" and gives x 0.5 and
// y -1. A missing attribute reads as empty text and so throws; there is no fallback.
Vector2 ReadVector2(const pugi::xml_node& node, const char* name) {
    std::string text = node.attribute(name).value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    // The classic locale keeps the point as the decimal sign, whatever locale the program has set.
    in.imbue(std::locale::classic());
    Vector2 value{0};
    if (!(in >> value.x >> value.y)) throw Fault(node, std::string("'") + name + "' is not two numbers");
    return value;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The added comma flushes the last item. In "Spine, Head" the first comma stores "Spine", the
    // space finds nothing collected, and the added comma stores "Head". Empty text gives an empty
    // list.
    for (char c : text + ",") {
        if (c == ',' || c == ' ') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

/// Reads one controller, keeping what transitions name until every state is known.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : m_Controller(controller) {}

    void Read(const pugi::xml_node& root) {
        if (std::string_view(root.name()) != "AnimatorController")
            throw Fault(root, "the root is not an AnimatorController");
        m_Controller.name = root.attribute("name").value();
        m_Controller.model = root.attribute("model").value();
        // Must run before the layers are read: `Parameter` turns names into indices at once and
        // throws for a name not yet in the list. Without a Parameters element the loop has nothing
        // to visit.
        for (pugi::xml_node node : root.child("Parameters").children()) ReadParameter(node);
        for (pugi::xml_node node : root.children("Layer")) ReadLayer(node);
        if (m_Controller.layers.empty()) throw Fault(root, "there is no Layer");
        if (static_cast<int>(m_Controller.layers.size()) > AnimatorController::kMaxLayers)
            throw Fault(root, "there are more than 4 layers");
    }

private:
    // A transition seen in the first pass, kept with the list it will be added to. `into` points
    // inside the layer being read, so an entry holds only while that layer's `states` vector stays
    // where it is.
    struct PendingTransition {
        pugi::xml_node node;
        std::vector<AnimatorTransition>* into;
        int machine;
    };

    void ReadParameter(const pugi::xml_node& node) {
        static const std::pair<std::string_view, AnimatorParameterType> kTypes[] = {
            {"Float", AnimatorParameterType::Float},
            {"Int", AnimatorParameterType::Int},
            {"Bool", AnimatorParameterType::Bool},
            {"Trigger", AnimatorParameterType::Trigger}};
        AnimatorParameter parameter;
        parameter.name = node.attribute("name").value();
        if (parameter.name.empty()) throw Fault(node, "a parameter has no name");
        if (m_Controller.FindParameter(parameter.name) >= 0)
            throw Fault(node, "parameter '" + parameter.name + "' is defined twice");
        auto type =
            std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& t) { return t.first == node.name(); });
        if (type == std::end(kTypes)) throw Fault(node, std::string("unknown parameter kind '") + node.name() + "'");
        parameter.type = type->second;
        std::string_view fallback = node.attribute("default").value();
        // Values of every kind are kept as floats, so "true" and "false" become 1 and 0 and other
        // text has to be a number. A missing default is 0.
        parameter.defaultValue = fallback == "true" ? 1.f : fallback == "false" ? 0.f : ReadFloat(node, "default", 0);
        m_Controller.parameters.push_back(std::move(parameter));
    }

    // Gives the index of the parameter the attribute names. An optional attribute may be absent,
    // which gives -1, but once it holds a name that name must exist.
    int Parameter(const pugi::xml_node& node, const char* attribute, bool required = true) const {
        std::string name = node.attribute(attribute).value();
        if (name.empty()) {
            if (required) throw Fault(node, std::string("'") + attribute + "' is missing");
            return -1;
        }
        int index = m_Controller.FindParameter(name);
        if (index < 0) throw Fault(node, "no parameter '" + name + "'");
        return index;
    }

    void ReadLayer(const pugi::xml_node& node) {
        AnimatorLayer& layer = m_Controller.layers.emplace_back();
        layer.name = node.attribute("name").value();
        // The layer has already been added, so a size of 1 means this is the first one. It
        // defaults to full weight, and later layers to 0.
        layer.defaultWeight = ReadFloat(node, "weight", m_Controller.layers.size() == 1 ? 1.f : 0.f);
        std::string_view blending = node.attribute("blending").value();
        // An absent attribute and "override" both pass through here and leave the layer with the
        // blending it was created with.
        if (blending == "additive")
            layer.blending = LayerBlending::Additive;
        else if (!blending.empty() && blending != "override")
            throw Fault(node, "'blending' is neither override nor additive");
        layer.mask = SplitList(node.attribute("mask").value());
        // Entries from the layer before point into that layer and are already resolved; keeping
        // them would add its transitions a second time.
        m_Pending.clear();
        ReadMachineContents(node, layer, -1, "");
        for (pugi::xml_node any : node.child("AnyState").children("Transition"))
            m_Pending.push_back({any, &layer.anyState, -1});
        if (layer.states.empty()) throw Fault(node, "layer '" + layer.name + "' has no state");
        // Defaults come after the states are placed and before the transitions are resolved,
        // because a transition that targets a machine copies that machine's `defaultState`.
        layer.defaultState = ResolveDefault(node, layer, -1);
        for (size_t m = 0; m < layer.machines.size(); ++m)
            layer.machines[m].defaultState = ResolveDefault(m_MachineNodes[m], layer, static_cast<int>(m));
        // Resolving in queue order keeps each state's transitions in the order of the document.
        for (PendingTransition& pending : m_Pending) pending.into->push_back(ReadTransition(pending.node, layer));
        m_MachineNodes.clear();
    }

    // Reads the children of a layer (machine -1, empty prefix) or of a sub-machine, and calls
    // itself through `ReadMachine` for nested ones. `prefix` is the path so far with its closing
    // dot, such as "Combat.Melee.".
    void ReadMachineContents(const pugi::xml_node& node, AnimatorLayer& layer, int machine, const std::string& prefix) {
        // Transitions point into the states vector, so every state is placed before any is linked.
        layer.states.reserve(layer.states.size() + CountStates(node));
        for (pugi::xml_node child : node.children()) {
            std::string_view kind = child.name();
            if (kind == "State")
                ReadState(child, layer, machine, prefix);
            else if (kind == "StateMachine")
                ReadMachine(child, layer, machine, prefix);
            else if (kind != "AnyState")
                throw Fault(child, "unknown element '" + std::string(kind) + "'");
        }
    }

    // Counts nested states too, so the reservation made for the layer covers its sub-machines.
    // With two states beside a machine of three, 5 places are reserved at the top, and the nested
    // call asks for no more than that. Counting one level only would let the vector move and leave
    // the queued pointers dangling.
    static size_t CountStates(const pugi::xml_node& node) {
        size_t count = 0;
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "State") ++count;
            if (std::string_view(child.name()) == "StateMachine") count += CountStates(child);
        }
        return count;
    }

    void ReadMachine(const pugi::xml_node& node, AnimatorLayer& layer, int parent, const std::string& prefix) {
        AnimatorStateMachine machine;
        machine.name = node.attribute("name").value();
        if (machine.name.empty()) throw Fault(node, "a state machine has no name");
        machine.fullName = prefix + machine.name;
        machine.parent = parent;
        // The machine is passed on by index, since nested machines are added to the same vector
        // and may move its elements. A parent is added before its children, so its index is the
        // lower one.
        int index = static_cast<int>(layer.machines.size());
        layer.machines.push_back(machine);
        // Kept in step with `layer.machines`, so that `ReadLayer` can find a machine's node again
        // by the same index.
        m_MachineNodes.push_back(node);
        ReadMachineContents(node, layer, index, machine.fullName + ".");
    }

    void ReadState(const pugi::xml_node& node, AnimatorLayer& layer, int machine, const std::string& prefix) {
        AnimatorState state;
        state.name = node.attribute("name").value();
        if (state.name.empty()) throw Fault(node, "a state has no name");
        state.fullName = prefix + state.name;
        // Only the full name has to be unique within the layer: "Idle" and "Combat.Idle" can stand
        // side by side.
        if (layer.FindState(state.fullName) >= 0) throw Fault(node, "state '" + state.fullName + "' is defined twice");
        state.tag = node.attribute("tag").value();
        state.speed = ReadFloat(node, "speed", 1);
        state.speedParameter = Parameter(node, "speedParameter", false);
        state.cycleOffset = ReadFloat(node, "cycleOffset", 0);
        state.cycleOffsetParameter = Parameter(node, "cycleOffsetParameter", false);
        // Walks from the innermost machine outwards and inserts at the front, so the list runs
        // from outermost to innermost. For a state in machine 1, whose parent is machine 0, it
        // becomes 1 and then 0, 1. `ResolveDefault` relies on the last entry being the machine
        // that directly holds the state.
        for (int at = machine; at >= 0; at = layer.machines[at].parent)
            state.machines.insert(state.machines.begin(), at);
        state.motion = ReadMotion(node);
        layer.states.push_back(std::move(state));
        for (pugi::xml_node transition : node.children("Transition"))
            m_Pending.push_back({transition, &layer.states.back().transitions, machine});
    }

    // Reads the motion of a state or of a blend tree child; a child may hold a tree of its own,
    // which is read by recursion. A node with neither clip nor tree gives an empty motion, which
    // is accepted for a state but refused for a child.
    Motion ReadMotion(const pugi::xml_node& node) {
        Motion motion;
        motion.clip = node.attribute("clip").value();
        pugi::xml_node tree = node.child("BlendTree1D");
        if (!tree) tree = node.child("BlendTree2D");
        if (!tree) return motion;
        if (!motion.clip.empty()) throw Fault(node, "a state has both a clip and a blend tree");
        bool twoD = std::string_view(tree.name()) == "BlendTree2D";
        motion.kind = twoD ? BlendTreeKind::Freeform2D : BlendTreeKind::Simple1D;
        motion.parameterX = Parameter(tree, twoD ? "parameterX" : "parameter");
        if (twoD) motion.parameterY = Parameter(tree, "parameterY");
        for (pugi::xml_node child : tree.children("Child")) {
            Motion& entry = motion.children.emplace_back(ReadMotion(child));
            if (entry.empty()) throw Fault(child, "a blend tree child has no clip");
            if (twoD)
                entry.position = ReadVector2(child, "position");
            else
                entry.threshold = ReadFloat(child, "threshold", 0);
        }
        if (motion.children.empty()) throw Fault(tree, "a blend tree has no child");
        return motion;
    }

    // A named default is looked up below its machine: "Slash" in machine "Combat" means
    // "Combat.Slash". For the layer itself the prefix is empty.
    int ResolveDefault(const pugi::xml_node& node, const AnimatorLayer& layer, int machine) const {
        std::string name = node.attribute("default").value();
        if (name.empty()) {
            // Without a name, the first state placed directly in the machine is taken. States of
            // nested machines do not count, so a machine that holds only sub-machines has to name
            // its default.
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (!layer.states[i].machines.empty() ? layer.states[i].machines.back() == machine : machine < 0)
                    return static_cast<int>(i);
            throw Fault(node, "a state machine has no state");
        }
        std::string prefix = machine >= 0 ? layer.machines[machine].fullName + "." : "";
        int state = layer.FindState(prefix + name);
        if (state < 0) throw Fault(node, "no default state '" + name + "'");
        return state;
    }

    // Tries a full name, then a short state name, then a machine, which stands for its default
    // state. With "Idle" and "Combat.Idle" in the layer, "Idle" is the top-level state by its full
    // name. If only "Combat.Idle" and "Swim.Idle" exist, "Idle" is ambiguous and throws.
    int ResolveTarget(const pugi::xml_node& node, const AnimatorLayer& layer, const std::string& name) const {
        int state = layer.FindState(name);
        if (state >= 0) return state;
        int found = -1;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) {
                if (found >= 0) throw Fault(node, "'" + name + "' names more than one state: give its machine");
                found = static_cast<int>(i);
            }
        if (found >= 0) return found;
        for (const AnimatorStateMachine& machine : layer.machines)
            if (machine.fullName == name || machine.name == name) return machine.defaultState;
        throw Fault(node, "no state or machine '" + name + "'");
    }

    AnimatorTransition ReadTransition(const pugi::xml_node& node, const AnimatorLayer& layer) const {
        AnimatorTransition transition;
        transition.destination = ResolveTarget(node, layer, node.attribute("to").value());
        // The presence of the attribute decides, not its value, so an exit time of 0 still counts.
        // The 1 read below for a missing attribute does not turn the exit time on.
        transition.hasExitTime = static_cast<bool>(node.attribute("exitTime"));
        transition.exitTime = ReadFloat(node, "exitTime", 1);
        transition.duration = std::max(0.f, ReadFloat(node, "duration", 0.1f));
        transition.offset = ReadFloat(node, "offset", 0);
        transition.canTransitionToSelf = node.attribute("canTransitionToSelf").as_bool(false);
        static const std::pair<std::string_view, TransitionInterruption> kInterruptions[] = {
            {"", TransitionInterruption::None},
            {"none", TransitionInterruption::None},
            {"source", TransitionInterruption::Source},
            {"destination", TransitionInterruption::Destination},
            {"sourceThenDestination", TransitionInterruption::SourceThenDestination},
            {"destinationThenSource", TransitionInterruption::DestinationThenSource}};
        std::string_view interruption = node.attribute("interruption").value();
        auto found = std::find_if(std::begin(kInterruptions), std::end(kInterruptions),
                                  [&](const auto& i) { return i.first == interruption; });
        if (found == std::end(kInterruptions))
            throw Fault(node, "unknown interruption '" + std::string(interruption) + "'");
        transition.interruption = found->second;
        // Each child element is taken as a condition, so an element with an unknown name is
        // refused by `ReadCondition` and not skipped.
        for (pugi::xml_node condition : node.children()) transition.conditions.push_back(ReadCondition(condition));
        if (transition.conditions.empty() && !transition.hasExitTime)
            throw Fault(node, "a transition has neither a condition nor an exit time");
        return transition;
    }

    AnimatorCondition ReadCondition(const pugi::xml_node& node) const {
        static const std::pair<std::string_view, ConditionMode> kModes[] = {
            {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
            {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
        auto mode =
            std::find_if(std::begin(kModes), std::end(kModes), [&](const auto& m) { return m.first == node.name(); });
        if (mode == std::end(kModes)) throw Fault(node, std::string("unknown condition '") + node.name() + "'");
        AnimatorCondition condition;
        condition.mode = mode->second;
        condition.parameter = Parameter(node, "parameter");
        condition.threshold = ReadFloat(node, "threshold", 0);
        AnimatorParameterType type = m_Controller.parameters[condition.parameter].type;
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        bool test = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
        // If and IfNot go only with Bool and Trigger, the comparing modes only with Float and Int.
        // Greater on a Bool gives flag true and test false, and throws; so does If on a Float, the
        // other way round.
        if (flag != test) throw Fault(node, "the condition does not suit the parameter's kind");
        return condition;
    }

    AnimatorController& m_Controller;
    std::vector<PendingTransition> m_Pending;
    // Nodes of the current layer's machines; emptied after each layer, because machine indices
    // start again at 0.
    std::vector<pugi::xml_node> m_MachineNodes;
};

}  // namespace

Ref<AnimatorController> AnimatorController::Load(const std::string& path) {
    const std::optional<std::string> text = WholeFile::Read(path);
    if (!text) {
        Log::Error("#Animation# {}: cannot open the controller", path);
        return {};
    }
    return Parse(*text, path);
}

Ref<AnimatorController> AnimatorController::Parse(std::string_view xml, const std::string& where) {
    return ReadXmlText(xml, where, "#Animation#", [](const pugi::xml_node& root) {
        Ref<AnimatorController> controller = New<AnimatorController>();
        // A fault thrown here leaves the lambda before its return, so a half-read controller is
        // not handed out.
        ControllerReader(*controller).Read(root);
        return controller;
    });
}

// Gives -1 for an unknown name. Conditions, states and blend trees store this index, so the order
// of `parameters` must not change once they are read.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Goes down through nested blend trees and adds each clip once, in the order of first use.
void CollectClips(const Motion& motion, std::vector<std::string>& into) {
    if (!motion.clip.empty() && std::find(into.begin(), into.end(), motion.clip) == into.end())
        into.push_back(motion.clip);
    for (const Motion& child : motion.children) CollectClips(child, into);
}

}  // namespace

std::vector<std::string> AnimatorController::ClipNames() const {
    std::vector<std::string> names;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states) CollectClips(state.motion, names);
    return names;
}

// Collects what the figure lacks instead of stopping at the first problem; an empty list means
// none was found. A missing clip is listed once however many states use it, while a missing bone
// is listed for each layer whose mask names it. A figure without a skeleton lacks every masked
// bone.
std::vector<std::string> AnimatorController::ProblemsWith(const AnimationLibrary& figure) const {
    std::vector<std::string> problems;
    for (const std::string& clip : ClipNames())
        if (!figure.FindClip(clip)) problems.push_back(fmt::format("{} has no clip '{}'", figure.path, clip));
    for (const AnimatorLayer& layer : layers)
        for (const std::string& bone : layer.mask)
            if (!figure.skeleton || figure.skeleton->FindBone(bone) < 0)
                problems.push_back(fmt::format("{} has no bone '{}' for layer '{}'", figure.path, bone, layer.name));
    return problems;
}

// Compares full names only, so "Idle" does not find "Combat.Idle"; `ResolveTarget` adds the search
// by short name.
int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullName == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
