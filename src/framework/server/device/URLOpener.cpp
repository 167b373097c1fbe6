/*
 * Raises the hidden event when the plug-in's browser closes, and `Init` replaces both static
 * events with empty ones.
 */
#include "framework/server/device/URLOpener.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

void URLOpener::AndroidVantorCallback::OnDone() {
    Engine::Log::Info("Web closed");
    OnBrowserHidden.Raise();
}

void URLOpener::Init() {
    OnBrowserHidden = {};
    OnBeforeBrowserShown = {};
}

}  // namespace Tarnwick::Core
