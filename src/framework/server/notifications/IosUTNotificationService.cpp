/*
 * Adds a shared permission request to the common start-up. The first caller creates the completion
 * and starts the platform prompt, and other callers await the same completion.
 */
#include "framework/server/notifications/IosUTNotificationService.h"

namespace Tarnwick::Core::Notifications::NotificationServices {

KELVO_REGISTER(IosUTNotificationService);

std::optional<Engine::Completion<bool>> IosUTNotificationService::ActivePermissionRequest;

Engine::Task<bool> IosUTNotificationService::InitializeAsync(std::vector<Channel> channels) {
    // A failed common start-up ends here, before permission is considered. The prompt's answer
    // does not change the result.
    if (!co_await UTNotificationService::InitializeAsync(std::move(channels))) co_return false;
    if (HasPermission()) co_await RequestPermissionAsync();
    co_return true;
}

Engine::Task<bool> IosUTNotificationService::RequestPermissionAsync() {
    // The completion is not reset after an answer, so the platform is asked once.
    if (!ActivePermissionRequest) {
        ActivePermissionRequest.emplace(Engine::CompletionOptions::ResumeNextFrame);
        auto request = *ActivePermissionRequest;
        platform().RequestAuthorization([request](bool allowed) mutable { request.TryComplete(allowed); });
    }
    co_return co_await ActivePermissionRequest->task();
}

Engine::Task<Engine::Ref<IDeviceToken>> IosUTNotificationService::GetDeviceTokenAsync() {
    co_return Engine::Ref<IDeviceToken>();
}

}  // namespace Tarnwick::Core::Notifications::NotificationServices
