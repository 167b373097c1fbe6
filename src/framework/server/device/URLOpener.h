#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Core {

/// The in-app browser's callbacks: the sound pauses before the browser shows and resumes once it is hidden.
class URLOpener {
public:
    static inline Engine::Event<> OnBrowserHidden;
    static inline Engine::Event<> OnBeforeBrowserShown;

    /// The browser plug-in's callback, called when its browser closes.
    class AndroidVantorCallback {
    public:
        static void OnDone();
    };

    /// Forgets every handler, as at the application's load.
    static void Init();
};

}  // namespace Tarnwick::Core
