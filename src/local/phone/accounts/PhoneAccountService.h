#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "framework/server/accounts/service/IAccountService.h"

namespace Kelvo::Local {

class PhoneAccountInstance;

/// The phone's account-service client: named app instances that each keep their sign-in on the device, enciphered,
/// and reach the account service of the local world over HTTP. Answers come on a later frame; a call can be made
/// to fail once with a given error code.
class PhoneAccountService : public Engine::Object, public Tarnwick::Core::IAccountService {
public:
    /// `serviceUrl` gives, at each call, the address that ends with "accountservice/"; the sign-ins are kept in
    /// `stateFile`.
    PhoneAccountService(std::function<std::string()> serviceUrl, std::filesystem::path stateFile);
    PhoneAccountService(std::string serviceUrl, std::filesystem::path stateFile)
        : PhoneAccountService([serviceUrl] { return serviceUrl; }, std::move(stateFile)) {}

    Engine::Ref<Tarnwick::Core::IAccountInstance> DefaultInstance() override;
    Engine::Ref<Tarnwick::Core::IAccountInstance> FindInstance(const std::string& name) override;
    Engine::Ref<Tarnwick::Core::IAccountInstance> CreateInstance(const std::string& name) override;

    /// The next call of that kind ("signup", "signin", "link", "unlink", "profile", "user") fails with `code`.
    void FailNext(const std::string& call, int32_t code) { m_Failures[call] = code; }
    /// How many calls reached the service.
    int32_t calls() const { return m_Calls; }

private:
    friend class PhoneAccountInstance;
    static constexpr const char* kDefaultName = "[DEFAULT]";

    Engine::Ref<PhoneAccountInstance> Instance(const std::string& name);
    Engine::Task<Engine::Json> Call(std::string call, Engine::HttpFields fields);
    void SaveState();
    void LoadState();

    std::function<std::string()> m_ServiceUrl;
    std::filesystem::path m_StateFile;
    std::map<std::string, Engine::Ref<PhoneAccountInstance>> m_Instances;
    std::map<std::string, int32_t> m_Failures;
    int32_t m_Calls = 0;
};

}  // namespace Kelvo::Local
