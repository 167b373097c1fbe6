/*
 * Turns the platform's callback-based sign-in and auth-code requests into awaitable tasks. A
 * successful authentication stores the local user's id and then announces it, whether LoginAsync
 * or a derived provider started it.
 */
#include "framework/server/accounts/providers/VantorSocialLoginProvider.h"

#include "engine/core/Log.h"
#include "engine/tasks/Completion.h"

namespace Tarnwick::Core {

KELVO_REGISTER(VantorSocialLoginProvider);

Engine::Task<bool> VantorSocialLoginProvider::LoginAsync() {
    Engine::Log::Info("{} LoginAsync", GetType().name);
    Engine::Completion<bool> done(Engine::Completion<bool>::Options::ResumeNextFrame);
    Engine::Weak<VantorSocialLoginProvider> self(this);
    platform().Authenticate([self, done](bool success, const std::string& message) mutable {
        Engine::Log::Info("{}", message);
        // The result is processed before the completion is set, so a waiter finds the entry
        // already stored. The completion is set even if the provider is gone, so the waiter still
        // gets its answer.
        if (auto provider = self.Lock()) provider->ProcessAuthenticationResult(success);
        done.TryComplete(success);
    });
    co_return co_await done.task();
}

void VantorSocialLoginProvider::ProcessAuthenticationResult(bool success) {
    Engine::Log::Info("VantorSocialLoginProvider ProcessAuthenticationResult {}", success ? "True" : "False");
    // A failed attempt leaves an entry stored earlier as it was and raises no event.
    if (!success) return;
    const std::string id = platform().localUserId();
    StoreEntry(id);
    RaiseLogged(id);
}

void VantorSocialLoginProvider::ReportProgress(const std::string& achievementId, double percent) {
    // The platform keeps the highest progress it was told; a lost report is made good by the next one.
    platform().ReportProgress(achievementId, percent, [](bool) {});
}

Engine::Task<std::string> VantorSocialLoginProvider::RequestServerAuthCode() {
    Engine::Completion<std::string> code;
    platform().RequestServerAuthCode([code](const std::string& value) mutable { code.TryComplete(value); });
    co_return co_await code.task();
}

}  // namespace Tarnwick::Core
