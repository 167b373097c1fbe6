#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "framework/server/requests/RequestForm.h"

namespace Tarnwick::Core {

class PersistenceModule;

/// The parts of the player-data request that do not depend on its reply class.
class PlayerDataRequest {
public:
    /// The request's form: only the changed sheets, the device's fields and the names of the build's sheets.
    static void FillForm(FormData& form, const ConfigurationsModule* configurationsModule);
    /// Reads the sheets and versions of a good reply; false, with a parsing error, when they are of the wrong form.
    static bool ReadConfiguration(GetDataServerResult& result, const std::string& response,
                                  Engine::Ref<ServerError>& error);
    /// Applies and caches the sheets of a good reply; a failure costs the sheets, never the player data.
    static void ApplyConfiguration(GetDataServerResult& result, ConfigurationsModule& configurationsModule,
                                   PersistenceModule& persistenceModule, ServerModule& serverModule);
};

/// Loads the player's record and the configuration sheets that changed since the cached version, applies the
/// sheets and then feeds every data manager. `T` is `GetDataServerResult` or a reply class derived from it.
template <class T>
class GetDataServerActionNew : public ServerAction, public IGetDataServerAction {
public:
    GetDataServerActionNew(Engine::Ref<ConfigurationsModule> configurationsModule,
                           Engine::Ref<PersistenceModule> persistenceModule, Engine::Ref<ServerModule> serverModule)
        : m_ConfigurationsModule(std::move(configurationsModule)),
          m_PersistenceModule(std::move(persistenceModule)),
          m_ServerModule(std::move(serverModule)) {
        PlayerDataRequest::FillForm(postData, m_ConfigurationsModule.get());
    }

    std::string id() const override { return "getplayerdata"; }
    bool sendBuffer() const override { return true; }
    bool isLogin() const override { return m_IsLogin; }
    void SetIsLogin(bool isLogin) { m_IsLogin = isLogin; }
    /// Asks the server for this configuration variant.
    void SetConfigsVariant(const std::string& variant) { postData["requestedVariant"] = variant; }
    void AddPlayerDataManager(Engine::Ref<IPlayerDataManager<T>> manager) {
        m_DataToLoad.push_back(std::move(manager));
    }

    const Engine::Ref<T>& serverResult() const { return m_ServerResult; }
    Engine::Ref<DatabaseResultObject> dataBaseResultObject() const override {
        return m_ServerResult.template As<DatabaseResultObject>();
    }

    void OnResponse(const std::string& response, ServerModule& serverModule) override {
        Engine::Ref<ServerError> error;
        Engine::Ref<T> fresh = Engine::New<T>();
        const bool read = ParseReply(response, serverModule, fresh.template As<DatabaseResultObject>(), error);
        // The sheets are worth reading only in a reply that succeeded; an error reply applies none.
        bool usable = read;
        if (read && !error) usable = PlayerDataRequest::ReadConfiguration(*fresh, response, error);
        m_ServerResult = usable ? fresh : Engine::Ref<T>();
        Settle(std::move(error), usable);
    }

    void OnSuccess() override {
        if (m_ServerResult->id == DatabaseResult::Success && m_ConfigurationsModule) {
            if (!m_ConfigurationsModule->GetConfigurationsData()) {
                Engine::Log::Error("Player Manager - ConfigurationsData not found!");
                return;
            }
            PlayerDataRequest::ApplyConfiguration(*m_ServerResult, *m_ConfigurationsModule, *m_PersistenceModule,
                                                  *m_ServerModule);
        }
        for (const auto& manager : std::vector(m_DataToLoad)) manager->ProcessPlayerData(m_ServerResult);
    }

private:
    std::vector<Engine::Ref<IPlayerDataManager<T>>> m_DataToLoad;
    Engine::Ref<ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    Engine::Ref<ServerModule> m_ServerModule;
    Engine::Ref<T> m_ServerResult;
    bool m_IsLogin = false;
};

}  // namespace Tarnwick::Core
