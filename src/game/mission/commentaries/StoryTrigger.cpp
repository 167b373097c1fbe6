/*
 * Creates triggers by their table id and holds what all kinds share: parameter reading, firing and
 * disposal. Create looks the id up in Kinds, builds the object through the container and fills its
 * data before handing it out.
 */
#include "game/mission/commentaries/StoryTrigger.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "game/mission/commentaries/StoryTriggerKinds.h"

namespace Kelvo {

namespace {

using Maker = std::function<Engine::Ref<StoryTrigger>(Engine::Container&)>;

template <class T>
Maker Make() {
    return [](Engine::Container& container) { return Engine::Ref<StoryTrigger>(container.Create<T>()); };
}

// Built on the first call and shared afterwards. A new kind needs an entry here and, if it has its
// own data type, an instantiation at the end of the file.
const std::map<std::string, Maker, std::less<>>& Kinds() {
    static const std::map<std::string, Maker, std::less<>> kinds{
        {"mission_start", Make<StoryTriggerMissionStart>()},
        {"mission_end", Make<StoryTriggerMissionEnd>()},
        {"killstreak", Make<StoryTriggerChainKill>()},
    };
    return kinds;
}

}  // namespace

Engine::Ref<StoryTrigger> StoryTrigger::Create(Engine::Container& container, const std::string& triggerId,
                                               const std::string& parameters) {
    const auto kind = Kinds().find(triggerId);
    if (kind == Kinds().end()) return {};
    Engine::Ref<StoryTrigger> trigger = kind->second(container);
    // A trigger whose parameters fail is discarded, so callers never get one with half-read data.
    if (!trigger->ReadData(parameters)) return {};
    return trigger;
}

void StoryTrigger::Dispose() {
    m_Disposables.Clear();
    Triggered.Clear();
    m_IsTriggered = false;
}

void StoryTrigger::Fire() {
    // Set before the event is raised, so that a handler calling Reset has the last word.
    m_IsTriggered = true;
    Triggered.Raise();
}

template <class T>
bool StoryTriggerOf<T>::ReadData(const std::string& serializedData) {
    // Keys absent from the JSON keep these defaults, since ReadInto only overwrites the ones
    // given.
    m_Data = T{};
    // An empty text is a row that keeps every default.
    if (serializedData.empty()) return true;
    try {
        const Engine::Json json = Engine::Json::Parse(serializedData);
        if (json.kind() != Engine::JsonKind::Object) return false;
        Engine::JsonSerializer::ReadInto(json, m_Data);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("StoryTrigger: parameters {} are not read: {}", serializedData, error.what());
        return false;
    }
}

// The body of ReadData is visible only in this file, so each data type has to be instantiated here
// for the other files to link.
template class StoryTriggerOf<StoryTriggerMissionStartData>;
template class StoryTriggerOf<StoryTriggerMissionEndData>;
template class StoryTriggerOf<StoryTriggerChainKillData>;

}  // namespace Kelvo
