/*
 * Connects the game to the HelpShift support desk and falls back to mail where the desk is not
 * available. Nothing reaches the desk before consent with game services leads to Install, which
 * sets m_Initialized; the other desk calls are gated by that flag. Each load of player data then
 * logs the player in once, asks for the unread count and waits for a push token. Unread counts
 * come back through the Listener, which passes them to the main loop. Support requests upload the
 * logs first, and deletion requests go to the desk's web service or, failing that, by mail.
 */
#include "game/menu/support/HelpShiftManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/MultipartForm.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/log/LogModule.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/device/DevicePlatform.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/notifications/IDeviceToken.h"
#include "framework/server/notifications/INotificationService.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "framework/server/requests/SendLogsAction.h"
#include "framework/server/support/ISupportDeskSdk.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/links/ExternalWebLinks.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo::HelpShift {

KELVO_REGISTER(HelpShiftManager);

namespace {

// Longest time the player waits for the log upload before the FAQ opens without a log id.
constexpr double kFaqLogDeadlineSeconds = 2.0;
// Mail bodies in a mailto link write their line breaks as CR LF, which EscapeUriData then encodes.
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kDeletionTitle = "Account deletion";

}  // namespace

/// Hears the desk on whatever thread it calls, and hands the unread count to the main loop. The manager detaches
/// it when disposed, so that a late event changes nothing.
class HelpShiftManager::Listener : public Tarnwick::Core::ISupportDeskListener,
                                   public std::enable_shared_from_this<Listener> {
public:
    // The owner is a plain pointer and does not keep the manager alive; Detach is what ends its
    // use.
    explicit Listener(HelpShiftManager* owner) : m_Owner(owner) {}
    void Detach() { m_Detached = true; }

    // Events without data are dropped, the others are logged, and only the unread count is acted
    // on. The count arrives as text and must be a whole number from start to end.
    void HandleEvent(const std::string& name, const std::map<std::string, std::string>& data, bool hasData) override {
        if (!hasData) return;
        Engine::Json map = Engine::Json::Object();
        for (const auto& [key, value] : data) map[key] = value;
        Engine::Log::Info("HandleHelpshiftEvent: {}", map.Dump());
        if (name != "receivedUnreadMessageCount") return;
        const auto count = data.find("count");
        if (count == data.end()) return;
        int64_t value = 0;
        try {
            // stoll stops at the first character that is no digit, so \"12abc\" would pass as 12.
            // Here used is 2 while the text has 5 characters, and the throw sends it down the same
            // path as text with no number or one out of range.
            size_t used = 0;
            value = std::stoll(count->second, &used);
            if (used != count->second.size()) throw std::invalid_argument("trailing characters");
        } catch (const std::exception&) {
            Engine::Log::Warning("HelpShift: the unread count \"{}\" is no number", count->second);
            return;
        }
        // The shared pointer keeps the listener alive until the posted call has run. The detached
        // flag is tested inside that call, not before posting, so an event queued before Dispose
        // but run after it does not touch the manager.
        Engine::MainThread::Post([self = shared_from_this(), value] {
            if (!self->m_Detached) self->m_Owner->SetUnreadCount(static_cast<int32_t>(value));
        });
    }
    void AuthenticationFailed(const std::string&) override {}

private:
    HelpShiftManager* m_Owner;
    // Atomic because the desk may call on another thread than the one that detaches.
    std::atomic<bool> m_Detached = false;
};

// The last three services are optional and may be empty. Without the desk or its settings Install
// does nothing, and support and deletion go by mail; without the consent module no wait for
// consent is started.
void HelpShiftManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                 Engine::Ref<Tarnwick::Core::LogModule> logModule,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                 Engine::Ref<NotificationManager> notificationManager,
                                 Engine::Ref<PlayerDetailManager> playerDetailManager,
                                 Engine::Ref<Tarnwick::Core::Authentication> authentication,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::ISupportDeskSdk>> sdk,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::SupportDeskSettings>> settings,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    m_PlayerManager = std::move(playerManager);
    m_LogModule = std::move(logModule);
    m_ServerModule = std::move(serverModule);
    m_NotificationManager = std::move(notificationManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_Authentication = std::move(authentication);
    m_Sdk = std::move(sdk.value);
    m_Settings = std::move(settings.value);
    m_GdprModule = std::move(gdprModule.value);
}

Engine::Task<> HelpShiftManager::InitAsync() {
    // The subscription goes into the manager's disposables, and each load of player data brings
    // the callback below.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetDataServerAction(); }));
    // A scene's manager is not among the services the consent module tells: it waits for the decision itself.
    if (m_GdprModule) TakeConsentWhenGiven().Forget();
    // The consent wait runs on its own, so start-up does not hang on a player who has not decided
    // yet.
    return GameManager::InitAsync();
}

// Polls the consent task instead of awaiting it directly, because the poll can be ended by the
// manager's lifetime token while the consent itself may stay open for long.
Engine::Task<> HelpShiftManager::TakeConsentWhenGiven() {
    auto consent = m_GdprModule->WaitForConsent();
    try {
        co_await Engine::Wait::Until([&consent] { return consent.IsDone(); }, m_Lifetime.Token());
    } catch (const Engine::TaskCanceled&) {
        // Dispose has cancelled the wait: leave without touching the manager again.
        co_return;
    }
    // The task is done by now, so this await only fetches its result.
    AcceptConsent(co_await consent);
}

// Cancelling the lifetime ends the waits for consent and for the push token. The listener is
// detached first, then taken from the desk and released last, since the desk was given only a
// plain pointer to it.
void HelpShiftManager::Dispose() {
    GameManager::Dispose();
    m_Lifetime.Cancel();
    // No listener means the desk was never installed, or this has run before.
    if (!m_Listener) return;
    m_Listener->Detach();
    if (m_Sdk) m_Sdk->SetListener(nullptr);
    m_Listener = {};
}

void HelpShiftManager::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (GDPRExtensions::HasGameServices(consent)) Install();
}

// Lets consent given later install the desk; a desk already installed is left as it is.
void HelpShiftManager::UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (GDPRExtensions::HasGameServices(consent) && !m_Initialized) Install();
}

void HelpShiftManager::Install() {
    // A second consent with game services finds the desk installed already.
    if (m_Initialized || !m_Sdk || !m_Settings) return;
    // From here on m_Sdk is known to be set, which is why methods that test m_Initialized call it
    // without a check of their own.
    m_Initialized = true;
    m_Sdk->Install(m_Settings->platformId, m_Settings->domain, {});
    // The manager owns the listener through a shared pointer, which shared_from_this needs, and
    // the desk gets the bare pointer. It must therefore live in m_Listener as long as it is set
    // there.
    m_Listener = std::make_shared<Listener>(this);
    m_Sdk->SetListener(m_Listener.get());
}

// Runs on each load of player data. A load that comes before the desk is installed is skipped, and
// login then happens on the next one.
void HelpShiftManager::OnGetDataServerAction() {
    if (!m_Initialized) return;
    // Comes before the count is requested, so that the request is made for the player and not for
    // an anonymous user.
    Login();
    Engine::Log::Info("HelpShift: RequestUnreadMessageCount");
    m_Sdk->RequestUnreadMessageCount(true);
    Engine::Log::Info("HelpShift: Wait for token {}", m_NotificationManager->service() ? "true" : "false");
    // One wait at a time: every player-data load would otherwise add another that polls for good.
    if (!m_WaitingForToken) RegisterTokenWhenReady().Forget();
}

Engine::Task<> HelpShiftManager::RegisterTokenWhenReady() {
    using Tarnwick::Core::Notifications::InitializationStatus;
    m_WaitingForToken = true;
    // Looks up the service anew at each poll, so one that appears during the wait is noticed.
    // Without a service the state counts as Idle, and the wait goes on.
    auto status = [this] {
        const auto& service = m_NotificationManager->service();
        return service ? service->initializationStatus() : InitializationStatus::Idle;
    };
    // A service that failed to start never gives a token: the wait ends there, and the next load tries again.
    try {
        co_await Engine::Wait::Until(
            [status] { return status() == InitializationStatus::Success || status() == InitializationStatus::Failed; },
            m_Lifetime.Token());
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // Cleared before the token is fetched, so a later load may start a new round and register the
    // token again.
    m_WaitingForToken = false;
    if (status() != InitializationStatus::Success) co_return;
    // Success can only have come from an existing service, so it is used here without a null
    // check.
    const auto token = co_await m_NotificationManager->service()->GetDeviceTokenAsync();
    if (!token || !m_Sdk) co_return;
    m_Sdk->RegisterPushToken(token->Token());
    Engine::Log::Info("HelpShiftManager registering token");
}

// Logs in once; later loads find m_IsLoggedIn set and return. Before the desk is installed the
// flag stays false, so a later call can still do it.
void HelpShiftManager::Login() {
    if (m_IsLoggedIn || !m_Initialized) return;
    Tarnwick::Core::SupportDeskMap user;
    user.texts["userId"] = PlayerId();
    // The name is empty while the player's details are not loaded.
    user.texts["userName"] = m_PlayerDetailManager->data() ? m_PlayerDetailManager->data()->playerName() : "";
    // Set before Login, since it governs what that login does with the anonymous user.
    m_Sdk->ClearAnonymousUserOnLogin(true);
    m_Sdk->Login(user);
    m_IsLoggedIn = true;
}

void HelpShiftManager::Logout() {
    if (m_IsLoggedIn && m_Initialized) m_Sdk->Logout();
}

// Raises the event only for a real change: a second report of 3 unread messages stays silent. The
// new count is stored first, so handlers that read it see the current value.
void HelpShiftManager::SetUnreadCount(int32_t count) {
    if (count == m_NumberOfUnreadMessages) return;
    m_NumberOfUnreadMessages = count;
    UnreadMessagesChanged.Raise();
}

// Messages may have come in while the game was in the background, so the count is asked for again
// on return. The answer arrives through the Listener.
void HelpShiftManager::OnApplicationPause(bool paused) {
    if (!paused && m_Initialized) m_Sdk->RequestUnreadMessageCount(true);
}

Engine::Task<> HelpShiftManager::SupportClick(Engine::CancellationToken token) { co_await ShowHelpShiftFaq(token); }

// Opens the desk's FAQ with a fresh log attached by its id, or a support mail when the desk is not
// installed. An upload that finishes after half a second passes its id on; one still running after
// two seconds does not hold the player up, and the FAQ opens without it.
Engine::Task<> HelpShiftManager::ShowHelpShiftFaq(Engine::CancellationToken token) {
    if (!m_Initialized) {
        co_await SendMail(token);
        co_return;
    }
    co_await m_LogModule->CreateLogFile();
    auto action = Engine::New<Tarnwick::Core::SendLogsAction>(m_LogModule, PlayerId());
    auto upload = m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action, Tarnwick::Core::ServerRequest::Priority::High));
    const double deadline = Engine::Time::realtimeSinceStartup() + kFaqLogDeadlineSeconds;
    try {
        co_await Engine::Wait::Until(
            [&upload, deadline] { return upload.IsDone() || Engine::Time::realtimeSinceStartup() >= deadline; }, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The wait may end by upload or deadline just as the token is cancelled, so the token is
    // tested once more before anything is shown.
    if (token.IsCancellationRequested()) co_return;
    ShowFAQ(upload.IsDone() ? m_LogModule->logId : std::string());
}

// Unlike the FAQ path this waits for the log upload without a deadline, because the mail text
// quotes the log id.
Engine::Task<> HelpShiftManager::SendMail(Engine::CancellationToken token) {
    co_await m_LogModule->CreateLogFile();
    auto action = Engine::New<Tarnwick::Core::SendLogsAction>(m_LogModule, PlayerId());
    co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action, Tarnwick::Core::ServerRequest::Priority::High));
    // The upload itself does not watch the token; this keeps the mail program from opening after
    // the player has left.
    if (token.IsCancellationRequested()) co_return;
    const std::string version = Tarnwick::Core::ClientVersion::GetAppVersion();
    const std::string subject = "Kelvo " + version + " - Support ticket";
    const std::string body = std::string("Support information:") + kLineEnd + "Version: " + version + kLineEnd +
                             "Player Id: " + PlayerId() + kLineEnd + "Log: " + m_LogModule->logId + kLineEnd +
                             "Additional Information:" + kLineEnd;
    // Subject and body are escaped because spaces, line breaks or an ampersand would otherwise
    // break up the link's query.
    Tarnwick::Core::DevicePlatform::Current().OpenLink(std::string("mailto:") + ExternalWebLinks::supportMail +
                                                       "?subject=" + EscapeUriData(subject) +
                                                       "&body=" + EscapeUriData(body));
}

void HelpShiftManager::ShowFAQ(const std::string& logId) {
    Tarnwick::Core::SupportDeskMap config;
    // An empty id is left out altogether, so the desk gets no blank entry.
    if (!logId.empty()) config.texts["log-id"] = logId;
    if (m_Initialized) m_Sdk->ShowFAQs(config);
}

void HelpShiftManager::ShowHelp() {
    Tarnwick::Core::SupportDeskMap config;
    config.lists["tags"] = {"foo", "bar"};
    if (m_Initialized) m_Sdk->ShowConversation(config);
}

// Returns at once in both cases. Without the desk the mail opens directly; otherwise the request
// runs in the background and opens the mail only if it fails.
void HelpShiftManager::RequestAccountDeletion(std::optional<std::string> email) {
    if (!m_Initialized) return SendDeleteMail();
    RequestDeletionOrMail(std::move(email)).Forget();
}

Engine::Task<> HelpShiftManager::RequestDeletionOrMail(std::optional<std::string> email) {
    // Starts as false so that an exception and a refused request end the same way, in the mail
    // below.
    bool filed = false;
    try {
        filed = co_await RequestAccountDeletionAsync(std::move(email));
    } catch (const std::exception& error) {
        Engine::Log::Warning("HelpShift: the deletion request failed: {}", error.what());
    }
    // A request the desk never took would leave the player believing it was filed: the mail still reaches it.
    if (!filed) SendDeleteMail();
}

// Sends the request as a multipart form straight to the desk's web service, not through the SDK.
// The result is true only when the response reports success; an exception is left to
// RequestDeletionOrMail.
Engine::Task<bool> HelpShiftManager::RequestAccountDeletionAsync(std::optional<std::string> email) {
    if (!m_Settings) co_return false;
    // Without an address from the player the deletion mailbox stands in as the sender's address.
    // An empty text that was passed on purpose is kept as it is.
    const auto form = Engine::MultipartForm::Encode(
        DeletionFields(PlayerId(), email ? *email : std::string(ExternalWebLinks::requestDeleteMail)));
    // The content type must come from the encoded form, since it names the boundary that separates
    // the parts of the body.
    auto request = Engine::HttpRequest::PostRaw(
        m_Settings->RestBase() + "/v1/tarnwick/issues?platform-type=" + GetPlatform(), form.body, form.contentType);
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("Authorization", "Basic " + m_Settings->credential);
    const auto response = co_await Engine::HttpClient::Shared().SendAsync(std::move(request));
    co_return response.succeeded();
}

// Line breaks are taken out of the address because they separate headers and parts in a multipart
// body: \"ab\", CR, LF, \"cd\" becomes \"abcd\".
Engine::HttpFields HelpShiftManager::DeletionFields(const std::string& playerId, const std::string& email) {
    std::string address;
    for (const char c : email)
        if (c != '\r' && c != '\n') address += c;
    // The custom fields travel as JSON text inside one form field; player 42 gives {\"Player
    // ID\":{\"type\":\"singleline\", \"value\":\"42\"}}.
    return {{"platform-type", GetPlatform()},
            {"email", address},
            {"title", kDeletionTitle},
            {"message-body", "Account with player ID : " + playerId + " requests account and personal data deletion."},
            {"custom_fields", R"({"Player ID":{"type":"singleline", "value":")" + playerId + R"("}})"}};
}

// Opens a prepared mail in the player's mail program; nothing is sent until the player does so
// there.
void HelpShiftManager::SendDeleteMail() {
    // The account is read only once the authentication module is ready. Before that, or without a
    // linked account id, the line in the mail stays empty.
    const auto accountId =
        m_Authentication->isModuleReady() ? m_Authentication->primaryAccount().firebaseAccountId() : std::nullopt;
    const std::string body = std::string("Account deletion information:") + kLineEnd + "Player Id: " + PlayerId() +
                             kLineEnd + "FB Id: " + accountId.value_or("") + kLineEnd +
                             "Additional Information:" + kLineEnd;
    Tarnwick::Core::DevicePlatform::Current().OpenLink(std::string("mailto:") + ExternalWebLinks::requestDeleteMail +
                                                       "?subject=" + EscapeUriData("Kelvo Account deletion") +
                                                       "&body=" + EscapeUriData(body));
}

std::string HelpShiftManager::EscapeUriData(const std::string& text) { return Engine::UrlForm::Escape(text); }

// Empty until the player data is loaded, so the mails, the login and the log upload can carry a
// blank id.
std::string HelpShiftManager::PlayerId() const {
    const auto& data = m_PlayerManager->data();
    return data ? data->playerId() : std::string();
}

}  // namespace Kelvo::HelpShift
