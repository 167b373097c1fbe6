/*
 * Turns the calls to both analytics receivers into one form, Call, and passes them to Record,
 * which keeps them in memory and appends them to the log file. Event parameters become triples of
 * key, kind and value, whose order the readers of calls() rely on. The list in memory only grows;
 * forgetting moves an offset into it.
 */
#include "local/phone/services/PhoneAnalytics.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kVantor = "vantor";
constexpr const char* kFirebase = "firebase";

Engine::Json Triple(const std::string& key, std::string_view kind, Engine::Json value) {
    Engine::Json triple = Engine::Json::Array();
    triple.Add(key);
    triple.Add(std::string(kind));
    triple.Add(std::move(value));
    return triple;
}

// Returns the value and sets kind along with it. The kinds are string literals, so the view stays
// valid after the return.
Engine::Json SdkValue(const Tarnwick::Core::SdkEventParameter& parameter, std::string_view& kind) {
    if (const auto* integer = std::get_if<int64_t>(&parameter.value)) {
        kind = "long";
        return Engine::Json(*integer);
    }
    if (const auto* number = std::get_if<double>(&parameter.value)) {
        kind = "double";
        return Engine::Json(*number);
    }
    kind = "string";
    return Engine::Json(std::get<std::string>(parameter.value));
}

std::string_view KindOf(const Engine::Json& value) {
    switch (value.kind()) {
        case Engine::JsonKind::Null:
            return "null";
        case Engine::JsonKind::Bool:
            return "bool";
        case Engine::JsonKind::Int:
            return "long";
        case Engine::JsonKind::Float:
            return "double";
        // Arrays and objects also come here and are marked "string", though their value is logged
        // as it is.
        default:
            return "string";
    }
}

}  // namespace

PhoneAnalytics::PhoneAnalytics(std::filesystem::path logFile, std::vector<std::string> consentIdentifiers)
    : m_LogFile(std::move(logFile)), m_ConsentIdentifiers(std::move(consentIdentifiers)) {}

Engine::Task<> PhoneAnalytics::InitializeAsync(std::string environment) {
    co_await Engine::Wait::NextFrame();
    Record({kVantor, "init", environment.empty() ? "default" : environment, Engine::Json()});
}

void PhoneAnalytics::SetExternalUserId(const std::string& userId) {
    Record({kVantor, "user_id", userId, Engine::Json()});
}

Engine::Task<std::vector<std::string>> PhoneAnalytics::RequiredConsentIdentifiersAsync() {
    co_await Engine::Wait::NextFrame();
    // Looked at after the frame's wait, so a failure set during that frame still counts. The
    // exchange empties the reason, so one failure is thrown once and the next check succeeds.
    if (!m_ConsentFailure.empty()) throw Tarnwick::Core::ConsentCheckFailed(std::exchange(m_ConsentFailure, {}));
    co_return m_ConsentIdentifiers;
}

void PhoneAnalytics::ProvideOptInConsent(const std::string& identifier, bool consent) {
    Record({kVantor, "opt_in", identifier, Engine::Json(consent)});
}

void PhoneAnalytics::CustomData(const std::string& eventName,
                                const std::vector<Tarnwick::Core::CustomEventParameter>& parameters) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& parameter : parameters) list.Add(Triple(parameter.name, KindOf(parameter.value), parameter.value));
    Record({kVantor, "event", eventName, std::move(list)});
}

void PhoneAnalytics::LogSdkEvent(const std::string& name,
                                 const std::vector<Tarnwick::Core::SdkEventParameter>& parameters) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& parameter : parameters) {
        std::string_view kind;
        Engine::Json value = SdkValue(parameter, kind);
        list.Add(Triple(parameter.name, kind, std::move(value)));
    }
    Record({kFirebase, "event", name, std::move(list)});
}

void PhoneAnalytics::SetSdkUserProperty(const std::string& name, const std::string& value) {
    Record({kFirebase, "property", name, Engine::Json(value)});
}

void PhoneAnalytics::SetSdkLogLevel(Tarnwick::Core::SdkLogLevel level) {
    Record({kFirebase, "log_level", std::to_string(static_cast<int32_t>(level)), Engine::Json()});
}

void PhoneAnalytics::Record(Call call) {
    Engine::Json line = Engine::Json::Object();
    line["receiver"] = call.receiver;
    line["call"] = call.what;
    line["name"] = call.name;
    // Null means that the call has no value, and the line then has no such field. An event without
    // parameters holds an empty array, not null, and is logged with [].
    if (!call.parameters.IsNull()) line[call.what == "event" ? "parameters" : "value"] = call.parameters;
    m_Calls.push_back(std::move(call));
    std::error_code error;
    // For a file that does not exist yet, file_size returns the largest possible number and sets
    // the error, so the size alone would start a rotation. The check comes before the append, so
    // the file can pass the limit by its last line.
    if (std::filesystem::file_size(m_LogFile, error) >= kRotateBytes && !error) {
        auto previous = m_LogFile;
        // A log.jsonl becomes log.1.jsonl and replaces the one from the rotation before, so at
        // most two files remain. If the rename fails, lines go on into the full file.
        previous.replace_extension(".1.jsonl");
        std::filesystem::rename(m_LogFile, previous, error);
    }
    // Opened anew for each call, which creates the file again after a rotation. If it cannot be
    // opened, the call is still in m_Calls.
    std::ofstream file(m_LogFile, std::ios::app);
    file << line.Dump() << '\n';
    if (!file) Engine::Log::Warning("#Phone# the analytics log could not be written");
}

}  // namespace Kelvo::Local
