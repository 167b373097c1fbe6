#pragma once
#include "engine/core/Type.h"
#include "engine/tasks/Completion.h"

namespace Kelvo {

/// A prompt that the menu shell shows and the player accepts once; whoever waits on it goes on then.
template <class TEvent>
class ConsentPromptOf : public Engine::Object {
public:
    Engine::Task<bool> WaitForAccept() const { return m_Wait.task(); }
    void Accept() { m_Wait.TryComplete(true); }

private:
    Engine::Completion<bool> m_Wait;
};

/// Asks the player to accept the terms of service.
class ShowTermsEvent : public ConsentPromptOf<ShowTermsEvent> {
public:
    static void Describe(Engine::Type<ShowTermsEvent>& type) { type.Name("Kelvo::ShowTermsEvent"); }
};

/// Asks the player's permission to track across apps, where the platform has such a question.
class ShowATTEvent : public ConsentPromptOf<ShowATTEvent> {
public:
    static void Describe(Engine::Type<ShowATTEvent>& type) { type.Name("Kelvo::ShowATTEvent"); }
};

}  // namespace Kelvo
