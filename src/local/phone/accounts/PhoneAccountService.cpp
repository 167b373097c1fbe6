/*
 * Keeps the named instances, sends their calls over HTTP and stores their sign-ins in one file.
 * The constructor loads the file, so restored accounts are there before the first lookup. An
 * instance passes its requests to Call, which returns only an accepted reply and turns refusals
 * and transport failures into AccountServiceError; it then calls SaveState, which rewrites the
 * file from all signed-in instances.
 */
#include "local/phone/accounts/PhoneAccountService.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Wait.h"
#include "framework/core/persistence/AESEncryption.h"
#include "local/phone/accounts/PhoneAccountInstance.h"

namespace Kelvo::Local {

using Tarnwick::Core::AccountServiceError;

namespace {

/// Sessions are secrets: stored under a key of the device, never in the clear.
std::string PassPhrase() { return Engine::Device::facts().model + "/accounts"; }

}  // namespace

PhoneAccountService::PhoneAccountService(std::function<std::string()> serviceUrl, std::filesystem::path stateFile)
    : m_ServiceUrl(std::move(serviceUrl)), m_StateFile(std::move(stateFile)) {
    LoadState();
}

// Finds or creates, so a name leads to the same instance however often it is asked for, including
// one restored from the file.
Engine::Ref<PhoneAccountInstance> PhoneAccountService::Instance(const std::string& name) {
    auto& instance = m_Instances[name];
    if (!instance) instance = Engine::New<PhoneAccountInstance>(*this, name);
    return instance;
}

Engine::Ref<Tarnwick::Core::IAccountInstance> PhoneAccountService::DefaultInstance() {
    return Instance(kDefaultName).As<Tarnwick::Core::IAccountInstance>();
}

Engine::Ref<Tarnwick::Core::IAccountInstance> PhoneAccountService::CreateInstance(const std::string& name) {
    return Instance(name).As<Tarnwick::Core::IAccountInstance>();
}

Engine::Ref<Tarnwick::Core::IAccountInstance> PhoneAccountService::FindInstance(const std::string& name) {
    // Uses find because operator[] would add an empty entry, which SaveState would then
    // dereference.
    auto found = m_Instances.find(name);
    if (found == m_Instances.end()) return {};
    return found->second.As<Tarnwick::Core::IAccountInstance>();
}

Engine::Task<Engine::Json> PhoneAccountService::Call(std::string call, Engine::HttpFields fields) {
    // Counted before the checks below, so a call that is made to fail here counts too.
    ++m_Calls;
    co_await Engine::Wait::NextFrame();
    if (auto failure = m_Failures.find(call); failure != m_Failures.end()) {
        const int32_t code = failure->second;
        // Removed before the throw, so the failure strikes once and the next call of that kind
        // goes through.
        m_Failures.erase(failure);
        throw AccountServiceError(code, "the account service refused " + call);
    }
    // Asked for only now, since the address may become known or change after construction.
    const std::string url = m_ServiceUrl();
    if (url.empty()) throw AccountServiceError(17020, "the account service is not known yet");
    const Engine::HttpResponse response =
        co_await Engine::HttpClient::Shared().SendAsync(Engine::HttpRequest::PostForm(url + call, fields));
    if (!response.succeeded()) throw AccountServiceError(17020, "the account service could not be reached");
    Engine::Json reply = Engine::Json::Parse(response.body);
    // The reply's `id` is 1 for success; any other value becomes the error code, so 17011 is
    // thrown as 17011. A reply without `id` counts as 0 and is refused.
    const int64_t code = reply.Find("id") ? reply.Find("id")->AsInt() : 0;
    if (code != 1) throw AccountServiceError(static_cast<int32_t>(code), "the account service refused " + call);
    co_return reply;
}

void PhoneAccountService::SaveState() {
    Engine::Json instances = Engine::Json::Object();
    const Tarnwick::Core::AESEncryption cipher;
    for (const auto& [name, instance] : m_Instances) {
        // The file is replaced whole, so skipping an instance removes its earlier sign-in: with
        // "[DEFAULT]" signed in and a second instance signed out, only "[DEFAULT]" is written.
        if (!instance->currentUser()) continue;
        Engine::Json stored = instance->Stored();
        stored["session"] = cipher.Encrypt(instance->session(), PassPhrase());
        instances[name] = std::move(stored);
    }
    Engine::AtomicFile::Write(m_StateFile, instances.Dump(2));
}

void PhoneAccountService::LoadState() {
    std::string text;
    try {
        // No file is the normal state before the first save, so it returns without logging an
        // error.
        if (!std::filesystem::exists(m_StateFile)) return;
        text = Engine::WholeFile::Read(m_StateFile).value_or("");
        const Engine::Json instances = Engine::Json::Parse(text);
        const Tarnwick::Core::AESEncryption cipher;
        for (const auto& member : instances.members()) {
            std::string session;
            const Engine::Json* stored = member.value.Find("session");
            // A session that is missing or cannot be deciphered skips just that entry: its
            // instance is not created here, and the others still load.
            if (stored && cipher.TryDecrypt(stored->AsString(), PassPhrase(), session))
                Instance(member.key)->Restore(member.value, session);
        }
    } catch (const std::exception& error) {
        // A damaged file loses the kept sign-ins, as a reinstall would; the accounts stay with the service.
        Engine::Log::Error("#Accounts# the kept sign-ins could not be read");
        Engine::Log::Exception(error, "PhoneAccountService");
    }
}

}  // namespace Kelvo::Local
