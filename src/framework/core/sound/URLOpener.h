#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Core {

/// The bridge to the in-app browser: it announces the browser before it shows and reports it closed.
// TODO(framework): the platform services' bridge replaces this declaration when it lands; nothing raises
// these events yet.
class URLOpener {
public:
    static inline Engine::Event<> OnBeforeBrowserShown;
    static inline Engine::Event<> OnBrowserHidden;
};

}  // namespace Tarnwick::Core
