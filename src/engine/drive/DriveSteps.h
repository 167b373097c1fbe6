#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/drive/Scenario.h"

namespace Engine {

class DriveSession;

/// A step that did not do what it says; the run stops there.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The scenario steps by verb. The driver registers the player's own (tap, wait, pass, ...); a feature that
/// brings more of the world registers its verbs beside them (`server ...`, `player ...`).
class DriveSteps {
public:
    /// Runs a step; throws `DriveFailure` when it fails.
    using Run = std::function<void(DriveSession& session, const ScenarioStep& step)>;

    struct Entry {
        std::string verb;
        /// How the step is written, for error messages: `tap "text" | tap Window.field`.
        std::string usage;
        Run run;
    };

    /// Adds or replaces the step of a verb.
    static void Add(std::string verb, std::string usage, Run run);
    static void Remove(std::string_view verb);
    /// The step of a verb, or none.
    static const Entry* Find(std::string_view verb);
    /// Runs a step, each `{NAME}` in its quoted words replaced by the text remembered under NAME.
    static void Play(DriveSession& session, const ScenarioStep& step);
    /// Keeps a text that the game drew, such as a generated name, for later steps to look for.
    static void Remember(const std::string& name, std::string text);
    /// Empty when every step of the scenario has a verb some feature provides; else "line N: ...".
    static std::string CheckVerbs(const Scenario& scenario);

    /// What a feature's step acts on: the first object bound under `type` in a loaded scene's container, in load
    /// order; empty when no scene holds one.
    static Ref<Object> FromLoadedScenes(const std::type_info& type);
    template <class T>
    static Ref<T> FromLoadedScenes() {
        return FromLoadedScenes(typeid(T)).template As<T>();
    }
};

/// Registers a step at program start, from the file that implements it.
struct DriveStepRegistration {
    DriveStepRegistration(std::string verb, std::string usage, DriveSteps::Run run) {
        DriveSteps::Add(std::move(verb), std::move(usage), std::move(run));
    }
};

}  // namespace Engine
