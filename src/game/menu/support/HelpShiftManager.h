#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/net/HttpRequest.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {
class Authentication;
class IGDPRModule;
class ISupportDeskSdk;
class LogModule;
class ServerModule;
class SupportDeskSettings;
struct SupportDeskMap;
}  // namespace Tarnwick::Core

namespace Kelvo {
class NotificationManager;
class PlayerDetailManager;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::HelpShift {

/// The support desk: installed once the player's consent allows game services, it knows the player, counts the
/// unread answers of the support team for the badges, opens the questions and answers with a fresh log, opens a
/// conversation, and files a request to delete the account. Without it, support and deletion go by mail.
class HelpShiftManager : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    static void Describe(Engine::Type<HelpShiftManager>& type) {
        type.Name("Kelvo::HelpShift::HelpShiftManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::LogModule> logModule,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<NotificationManager> notificationManager,
                   Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ISupportDeskSdk>> sdk = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SupportDeskSettings>> settings = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;

    void Login();
    void Logout();
    /// The support button: the desk's questions and answers, or the support mail without the desk.
    Engine::Task<> SupportClick(Engine::CancellationToken token);
    void ShowHelp();
    void ShowFAQ(const std::string& logId);
    /// Files the deletion request; without the desk, or when the request does not go through, opens the mail.
    void RequestAccountDeletion(std::optional<std::string> email);
    /// True when the desk took the request.
    Engine::Task<bool> RequestAccountDeletionAsync(std::optional<std::string> email);
    static std::string GetPlatform() { return "android"; }

    bool isInstalled() const { return m_Initialized; }
    /// The support team's answers the player has not read; the badges follow `UnreadMessagesChanged`.
    int32_t numberOfUnreadMessages() const { return m_NumberOfUnreadMessages; }
    Engine::Event<> UnreadMessagesChanged;

    /// The deletion request's fields, in the desk's order; CR and LF are taken out of the address.
    static Engine::HttpFields DeletionFields(const std::string& playerId, const std::string& email);
    /// Every character but the unreserved ones percent-encoded.
    static std::string EscapeUriData(const std::string& text);

private:
    class Listener;

    Engine::Task<> TakeConsentWhenGiven();
    void Install();
    void OnGetDataServerAction();
    Engine::Task<> RegisterTokenWhenReady();
    void OnApplicationPause(bool paused) override;
    Engine::Task<> ShowHelpShiftFaq(Engine::CancellationToken token);
    Engine::Task<> SendMail(Engine::CancellationToken token);
    Engine::Task<> RequestDeletionOrMail(std::optional<std::string> email);
    void SendDeleteMail();
    void SetUnreadCount(int32_t count);
    std::string PlayerId() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::LogModule> m_LogModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<Tarnwick::Core::ISupportDeskSdk> m_Sdk;
    Engine::Ref<Tarnwick::Core::SupportDeskSettings> m_Settings;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    std::shared_ptr<Listener> m_Listener;
    /// Ends the waits that outlive a frame (for the consent, for the notification service) when the manager goes.
    Engine::CancellationSource m_Lifetime;
    int32_t m_NumberOfUnreadMessages = 0;
    bool m_IsLoggedIn = false;
    bool m_Initialized = false;
    bool m_WaitingForToken = false;
};

}  // namespace Kelvo::HelpShift
