/*
 * Serves remote configuration from a JSON file and hands analytics calls on to the phone's log. A
 * value passes through three maps: a fetch fills `m_Fetched`, activation copies that to
 * `m_Active`, and lookups try `m_Active` before `m_Defaults`. A fetched value therefore stays
 * unseen until `ActivateAsync` has run.
 */
#include "local/phone/services/PhonePlatformServices.h"

#include "engine/data/Json.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Wait.h"

namespace Kelvo::Local {

using Tarnwick::Core::RemoteConfigFetchStatus;

Engine::Task<> PhoneRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    co_await Engine::Wait::NextFrame();
    // The new defaults replace the whole former set, they are not merged into it; until this frame
    // lookups still see the old ones.
    m_Defaults = std::move(defaults);
}

Engine::Task<> PhoneRemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/) {
    co_await Engine::Wait::NextFrame();
    // Failure is set first, so a throw below, a parse error included, leaves it standing;
    // `m_Fetched` then keeps the values of the last good fetch.
    m_Status = RemoteConfigFetchStatus::Failure;
    if (std::exchange(m_FailNext, false)) throw std::runtime_error("the remote configuration could not be fetched");
    const std::optional<std::string> text = Engine::WholeFile::Read(m_ValuesFile);
    if (!text) throw std::runtime_error("the remote configuration could not be fetched");
    std::map<std::string, std::string> values;
    // The parsed document must outlive the loop over its members.
    const Engine::Json parsed = Engine::Json::Parse(*text);
    for (const auto& member : parsed.members())
        values[member.key] =
            member.value.kind() == Engine::JsonKind::String ? member.value.AsString() : member.value.Dump();
    m_Fetched = std::move(values);
    m_Status = RemoteConfigFetchStatus::Success;
    m_FetchTime = Engine::Calendar::gameSeconds();
}

Engine::Task<> PhoneRemoteConfig::ActivateAsync() {
    co_await Engine::Wait::NextFrame();
    // A copy, not a move: activating twice without a new fetch keeps the same values.
    m_Active = m_Fetched;
}

std::optional<std::string> PhoneRemoteConfig::GetValue(const std::string& key) const {
    if (auto found = m_Active.find(key); found != m_Active.end()) return found->second;
    if (auto found = m_Defaults.find(key); found != m_Defaults.end()) return found->second;
    return std::nullopt;
}

std::vector<std::string> PhoneRemoteConfig::Keys() const {
    // The map drops duplicates and sorts: defaults b and a with active b and c give a, b, c.
    std::map<std::string, bool> keys;
    for (const auto& [key, value] : m_Defaults) keys[key] = true;
    for (const auto& [key, value] : m_Active) keys[key] = true;
    std::vector<std::string> all;
    for (const auto& [key, present] : keys) all.push_back(key);
    return all;
}

Engine::Task<int32_t> PhonePlatformServices::CheckAndFixDependenciesAsync() {
    ++m_DependencyChecks;
    co_await Engine::Wait::NextFrame();
    // Read after the wait, so a status set in the meantime is the one answered.
    co_return m_DependencyStatus;
}

Engine::Ref<Tarnwick::Core::IRemoteConfigService> PhonePlatformServices::RemoteConfig(
    const Engine::Ref<Tarnwick::Core::PlatformApp>& app) {
    if (!app) throw std::invalid_argument("the platform services have no application yet");
    return m_RemoteConfig;
}

void PhonePlatformServices::SetUserProperty(const std::string& name, const std::string& value) {
    // Kept even without analytics, so the properties can be read here either way.
    userProperties[name] = value;
    if (m_Analytics) m_Analytics->SetSdkUserProperty(name, value);
}

void PhonePlatformServices::LogEvent(const std::string& name,
                                     const std::vector<Tarnwick::Core::SdkEventParameter>& parameters) {
    if (m_Analytics) m_Analytics->LogSdkEvent(name, parameters);
}

void PhonePlatformServices::SetLogLevel(Tarnwick::Core::SdkLogLevel level) {
    if (m_Analytics) m_Analytics->SetSdkLogLevel(level);
}

}  // namespace Kelvo::Local
