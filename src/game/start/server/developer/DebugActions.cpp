/*
 * Fills the post data of the developer requests that carry any, and writes a log line when a
 * request succeeds. The skip request is also published on the event bus as it is made.
 */
#include "game/start/server/developer/DebugActions.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(AddCurrenciesDebugAction);
KELVO_REGISTER(DebugSendErrorAction);
KELVO_REGISTER(SkipTutorialsAndAddStuffAction);

void AddCurrenciesDebugAction::OnSuccess() { Engine::Log::Info("#Server# Debug Add Currencies finished!"); }

DebugSendErrorAction::DebugSendErrorAction(bool isServerError) : DebugSendErrorAction() {
    // False leaves the key out instead of posting "0"; the delegated constructor has already set
    // the label.
    if (isServerError) postData["isServerError"] = "1";
}

void DebugSendErrorAction::OnSuccess() { Engine::Log::Info("#Server# Send Error finished!"); }

Engine::Ref<SkipTutorialsAndAddStuffAction> SkipTutorialsAndAddStuffAction::Create(
    const std::vector<std::string>& tutorialIds, Tarnwick::Core::EventAggregator& eventAggregator) {
    auto action = Engine::New<SkipTutorialsAndAddStuffAction>();
    action->postData["tutorialIds"] = CommandText::Texts(tutorialIds);
    // Publishing comes after the ids are in, so listeners receive a filled action, the same object
    // the caller gets.
    eventAggregator.Publish(action);
    return action;
}

void SkipTutorialsAndAddStuffAction::OnSuccess() { Engine::Log::Info("#Server# Skip Tutorials finished!"); }

}  // namespace Kelvo
