#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Kelvo {

/// What an offer waits for: a watcher of game events that fires once, when the situation the offer answers has come
/// about, and stays fired for the rest of its life.
class IOfferTrigger : public Engine::Object {
public:
    virtual bool didTrigger() const = 0;
    /// The full type name of the window after which the fired offer is to be shown; empty for none.
    virtual const std::string& showAfterGuiWindow() const = 0;
    /// The full type name of the screen before which the fired offer is to be shown; empty for none.
    virtual const std::string& showBeforeGuiWindow() const = 0;
    /// Ends every subscription it holds; harmless twice.
    virtual void Dispose() = 0;

    /// Raised once, when it fires.
    Engine::Event<> Triggered;
};

}  // namespace Kelvo
