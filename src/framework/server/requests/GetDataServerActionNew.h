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
class GetDataServerActionNew : public ServerActionOf<T>, public IGetDataServerAction {
public:
    GetDataServerActionNew(Engine::Ref<ConfigurationsModule> configurationsModule,
                           Engine::Ref<PersistenceModule> persistenceModule, Engine::Ref<ServerModule> serverModule)
        : m_ConfigurationsModule(std::move(configurationsModule)),
          m_PersistenceModule(std::move(persistenceModule)),
          m_ServerModule(std::move(serverModule)) {
        PlayerDataRequest::FillForm(this->postData, m_ConfigurationsModule.get());
    }

    std::string id() const override { return "getplayerdata"; }
    bool sendBuffer() const override { return true; }
    bool isLogin() const override { return m_IsLogin; }
    void SetIsLogin(bool isLogin) { m_IsLogin = isLogin; }
    /// Asks the server for this configuration variant.
    void SetConfigsVariant(const std::string& variant) { this->postData["requestedVariant"] = variant; }
    void AddPlayerDataManager(Engine::Ref<IPlayerDataManager<T>> manager) {
        m_DataToLoad.push_back(std::move(manager));
    }

    void OnSuccess() override {
        const Engine::Ref<T>& result = this->serverResult();
        if (result->id == DatabaseResult::Success && m_ConfigurationsModule) {
            if (!m_ConfigurationsModule->GetConfigurationsData()) {
                Engine::Log::Error("Player Manager - ConfigurationsData not found!");
                return;
            }
            PlayerDataRequest::ApplyConfiguration(*result, *m_ConfigurationsModule, *m_PersistenceModule,
                                                  *m_ServerModule);
        }
        for (const auto& manager : std::vector(m_DataToLoad)) manager->ProcessPlayerData(result);
    }

protected:
    /// The sheets are worth reading only in a reply that succeeded; an error reply applies none.
    bool ReadSuccessfulReply(T& result, const std::string& response, Engine::Ref<ServerError>& error) override {
        return PlayerDataRequest::ReadConfiguration(result, response, error);
    }

private:
    std::vector<Engine::Ref<IPlayerDataManager<T>>> m_DataToLoad;
    Engine::Ref<ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    Engine::Ref<ServerModule> m_ServerModule;
    bool m_IsLogin = false;
};

}  // namespace Tarnwick::Core
