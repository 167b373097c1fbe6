/*
 * Builds a whole game client in code, with its server connection, login, accounts and consent
 * modules, so that a test can play one device against a server. What it keeps goes under one data
 * folder, so a second client on the same folder finds the earlier login. Register exchanges the
 * primary account's token for a game token, which a header then adds to later requests such as
 * LoadPlayer's. RunUntil moves the frame loop until a condition holds.
 */
#include "local/phone/ScriptedClient.h"

#include <chrono>
#include <thread>

#include "engine/tasks/Task.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/requests/LoginServerAction.h"

namespace PhoneTests {

KELVO_REGISTER(PlayerDataProbe);
KELVO_REGISTER(ClientReply);
KELVO_REGISTER(ClientAction);

ScriptedClient::ScriptedClient(Engine::FrameLoop& loop, std::filesystem::path dataFolder, std::string serverUrl,
                               std::string identityKey)
    : folder(std::move(dataFolder)), m_Loop(loop) {
    std::filesystem::create_directories(folder);
    m_Preferences = std::make_unique<Engine::Preferences>(folder / "preferences.json");
    UsePreferences();
    object = Engine::GameObject::Create("Device");
    auto core = object->AddComponent<Core>();
    auto manager = object->AddComponent<ModuleManager>();
    persistence = object->AddComponent<PersistenceModuleObfuscated>();
    server = object->AddComponent<ServerModule>();
    server->BaseModule::Construct(core);
    auto environment = New<ServerEnviroment>();
    environment->name = "local";
    environment->url = serverUrl;
    server->Configure(environment, New<ClientVersion>());
    // The buffer and the server need each other, so both exist before either is handed over.
    auto buffer = New<RequestBuffer>();
    buffer->Construct(server, persistence);
    server->Construct(buffer);
    server->Init(*manager);
    playerLogin = object->AddComponent<PlayerLogin>();
    playerLogin->Load(*persistence, environment->name);
    // The token is read whenever the header is asked for, not copied now, so one gained by
    // Register is used from then on. While it is empty no header is given.
    server->headers.push_back([login = playerLogin]() -> std::optional<std::pair<std::string, std::string>> {
        const auto info = login->loginData()->GetLogin();
        if (info->token.empty()) return std::nullopt;
        return std::pair<std::string, std::string>("token", info->token);
    });

    // The client answers every error the way a player who does not retry would.
    m_Errors = core->eventAggregator()->Subscribe<ServerError>([this](const Ref<ServerError>& error) {
        errors.push_back(error->error());
        // An error that can be retried is left open unless giveUpOnErrors is set.
        if (!error->canRetry() || giveUpOnErrors) error->Cancel();
    });

    platform = New<Kelvo::Local::PhonePlatformServices>(folder / "remote-config.json");
    accounts = New<Kelvo::Local::PhoneAccountService>(serverUrl + "/0-1-0/accountservice/", folder / "accounts.json");
    playGames = New<Kelvo::Local::PhoneSocialPlatform>(
        PlayGamesLoginProvider::kProviderId,
        std::vector<Kelvo::Local::LocalIdentity>{{"gamer-ann", "Ann"}, {"gamer-bo", "Bo"}}, identityKey,
        folder / "playgames.txt");

    loader = object->AddComponent<FirebaseServiceLoader>();
    loader->BaseModule::Construct(core);
    loader->Construct(platform);
    provider = object->AddComponent<PlayGamesLoginProvider>();
    authentication = object->AddComponent<Authentication>();
    authentication->BaseModule::Construct(core);
    authentication->Construct(loader, accounts, {provider});
    gdpr = object->AddComponent<GDPRModule>();
    gdpr->BaseModule::Construct(core);
    gdpr->Construct({loader, authentication});
    // The provider is constructed last although authentication already holds it: it needs the GDPR
    // module, which is itself built from authentication.
    provider->LoginProviderBase::Construct(playerLogin, persistence);
    provider->Construct(gdpr, playGames);
}

ScriptedClient::~ScriptedClient() {
    if (object) Engine::DestroyImmediate(*object);
}

// The condition is checked before each frame and once more at the end, so it should not change
// anything. With a limit of 3 there are at most three frames and four checks; if it holds from the
// start, no frame runs.
bool ScriptedClient::RunUntil(const std::function<bool()>& condition, int limit) {
    m_Loop.UseVirtualClock(0.02f);
    for (int i = 0; i < limit && !condition(); ++i) {
        FrameworkTests::HoldWhileRepliesInFlight(m_Loop);
        m_Loop.RunFrame(false);
        // Virtual time gives other threads none to work in, so each frame leaves them a short real
        // pause.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return condition();
}

Ref<ClientAction> ScriptedClient::Request(const std::string& endpoint, FormData fields) {
    auto action = New<ClientAction>(endpoint);
    action->postData = std::move(fields);
    auto request = New<ServerRequest>(action, ServerRequest::Priority::High);
    Await(server->LoadRequest(request));
    return action;
}

// Returns 0 when no result came back, otherwise the server's id. Only 1 stores the token and
// account id and saves them; any other code leaves the stored login as it was.
int ScriptedClient::Register() {
    const auto primary = authentication->primaryAccount();
    const std::string idToken = Await(primary.GetLoginToken());
    auto action = New<RegisterOrLoginServerAction>(idToken, "en");
    Await(server->LoadRequest(New<ServerRequest>(action, ServerRequest::Priority::High)));
    if (!action->serverResult()) return 0;
    const int code = static_cast<int>(action->serverResult()->id);
    if (code == 1) {
        login()->token = action->serverResult()->token;
        login()->firebaseAccountId = primary.firebaseAccountId().value_or("");
        persistence->Save(*playerLogin->loginData());
    }
    return code;
}

// An empty string stands both for no result and for a result without player data.
std::string ScriptedClient::LoadPlayer() {
    auto action = Request("getplayerdata");
    if (!action->serverResult() || !action->serverResult()->playerData) return {};
    return action->serverResult()->playerData->playerId;
}

}  // namespace PhoneTests
