#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Wait.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/core/startup/ICoreManagerImplementation.h"

namespace FrameworkTests {

/// What the probes saw, in order: "label:Hook".
inline std::vector<std::string>& Journal() {
    // Created at the first call. The function is inline, so every source file that includes this
    // header gets the same list.
    static std::vector<std::string> journal;
    return journal;
}

/// A module that writes its passes into the journal.
class JournalModule : public Tarnwick::Core::BaseModule {
public:
    static void Describe(Engine::Type<JournalModule>& type) {
        // The label and the switches are described as fields, so they belong to the module's
        // engine type and are not just C++ members.
        type.Name("FrameworkTests::JournalModule")
            .Base<Tarnwick::Core::BaseModule>()
            .Field("label", &JournalModule::label)
            .Field("callBase", &JournalModule::callBase)
            .Field("failBindings", &JournalModule::failBindings);
    }
    void Init(Tarnwick::Core::ModuleManager& manager) override {
        // Written before the base class runs, so the entry is there even if the base throws. With
        // callBase false the base Init is left out altogether.
        Journal().push_back(label + ":Init");
        if (callBase) BaseModule::Init(manager);
    }
    void DoUpdate() override { Journal().push_back(label + ":DoUpdate"); }
    void OnQuit() override { Journal().push_back(label + ":OnQuit"); }
    void Dispose() override {
        // The entry comes first, so whatever the base class sets off by its Dispose is journalled
        // after it.
        Journal().push_back(label + ":Dispose");
        BaseModule::Dispose();
    }
    void InstallBindings(Engine::Container& container) override {
        // Throws before the base class binds anything, with the label in the message to show which
        // module failed. This pass leaves no entry in the journal.
        if (failBindings) throw std::runtime_error("bindings of " + label + " failed");
        BaseModule::InstallBindings(container);
    }

    std::string label;
    bool callBase = true;
    bool failBindings = false;
};

/// A second module class, since the list holds one module of each class.
class OtherJournalModule : public JournalModule {
public:
    static void Describe(Engine::Type<OtherJournalModule>& type) {
        // Naming JournalModule as base brings in its label and switches, so no fields are listed
        // here.
        type.Name("FrameworkTests::OtherJournalModule").Base<JournalModule>();
    }
};

/// The game's hook, journalled.
class JournalHook : public Engine::Object, public Tarnwick::Core::ICoreManagerImplementation {
public:
    static void Describe(Engine::Type<JournalHook>& type) {
        type.Name("FrameworkTests::JournalHook").Interface<Tarnwick::Core::ICoreManagerImplementation>();
    }
    // The label is fixed, so entries of two hooks in one test could not be told apart.
    void Init() override { Journal().push_back("hook:Init"); }
    void DoUpdate() override { Journal().push_back("hook:DoUpdate"); }
};

/// A scene manager whose start-up takes a number of frames, or fails.
class JournalManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<JournalManager>& type) {
        type.Name("FrameworkTests::JournalManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("label", &JournalManager::label)
            .Field("startFrames", &JournalManager::startFrames)
            .Field("failStart", &JournalManager::failStart);
    }
    Engine::Task<> InitAsync() override {
        Journal().push_back(label + ":InitAsync");
        // Waits one frame per turn: with startFrames 2, ":started" follows two frames after
        // ":InitAsync", and with 0 there is no wait.
        for (int i = 0; i < startFrames; ++i) co_await Engine::Wait::NextFrame();
        // Fails only after the waiting, so a failed start has its ":InitAsync" entry but no
        // ":started". As this is a coroutine, the exception ends up in the task.
        if (failStart) throw std::runtime_error("start of " + label + " failed");
        Journal().push_back(label + ":started");
    }
    // DoUpdate and OnQuit write their entry without calling the base class, unlike Dispose, which
    // passes the call on.
    void DoUpdate() override { Journal().push_back(label + ":DoUpdate"); }
    void OnQuit() override { Journal().push_back(label + ":OnQuit"); }
    void Dispose() override {
        Journal().push_back(label + ":Dispose");
        GameManager::Dispose();
    }

    std::string label;
    int startFrames = 0;
    bool failStart = false;
};

/// A configuration asset for the module manager's list.
class ProbeSettings : public Engine::DataAsset {
public:
    // Has no fields, as only its being a DataAsset with a type of its own matters.
    static void Describe(Engine::Type<ProbeSettings>& type) {
        type.Name("FrameworkTests::ProbeSettings").Base<Engine::DataAsset>();
    }
};

}  // namespace FrameworkTests
