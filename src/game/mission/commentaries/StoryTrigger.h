#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Engine {
class Container;
}

namespace Kelvo {

/// What makes a commentary appear: an object that listens for its moment while armed and then fires once per
/// moment. The kinds are built by id from the commentaries table, each filled from the row's JSON parameters.
class StoryTrigger : public Engine::Object {
public:
    using StoryTriggeredEvent = Engine::Event<>;
    static void Describe(Engine::Type<StoryTrigger>& type) { type.Name("Kelvo::StoryTrigger"); }

    /// "mission_start", "mission_end" or "killstreak", its collaborators from the container; nothing for another
    /// id or for parameters that are no JSON object.
    static Engine::Ref<StoryTrigger> Create(Engine::Container& container, const std::string& triggerId,
                                            const std::string& parameters);

    /// Starts listening.
    virtual void Initialize() {}
    /// Stops listening, drops every handler of `Triggered` and forgets that it fired.
    virtual void Dispose();
    virtual void Reset() { m_IsTriggered = false; }

    bool isTriggered() const { return m_IsTriggered; }
    Engine::DisposableBag& disposables() { return m_Disposables; }

    StoryTriggeredEvent Triggered;

protected:
    void Fire();
    /// Fills the kind's data from its row's parameters; false when they are no JSON object.
    virtual bool ReadData(const std::string& serializedData) = 0;

private:
    bool m_IsTriggered = false;
    Engine::DisposableBag m_Disposables;
};

/// The parameters of a trigger kind, read from its row.
struct StoryTriggerData {};

/// A trigger kind with its data of type `T`: the defaults of `T`, overwritten by the keys the row's JSON gives.
template <class T>
class StoryTriggerOf : public StoryTrigger {
public:
    const T& data() const { return m_Data; }

protected:
    bool ReadData(const std::string& serializedData) override;

    T m_Data{};
};

}  // namespace Kelvo
