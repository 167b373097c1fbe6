#pragma once
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

/// The device's time zone and locale fields that the sign-in and player-data requests send, all as text.
class RequestForm {
public:
    /// "timezone", "utcOffset" (seconds), "isDST" ("1" or "0"), "locale" (the language's name), "device" and
    /// "platform", in this order.
    static void AddDeviceFields(FormData& form);
    /// "localeAndRegion": the device locale, language and country.
    static void AddLocaleAndRegion(FormData& form);
    /// A flag as the server reads one: "True" or "False".
    static std::string Flag(bool value) { return value ? "True" : "False"; }
};

/// Settings of the framework's own requests.
class ServerRequestsSettings : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerRequestsSettings>& type) {
        type.Name("Tarnwick::Core::ServerRequestsSettings")
            .Field("registrationPass", &ServerRequestsSettings::registrationPass);
    }
    static constexpr std::string_view kPath = "definitions/framework/ServerRequestsSettings";

    /// The pass value of "registerorlogin", the same for every client; it must match the server's setting.
    std::string registrationPass = "tenmokul";

    /// The settings of the content, or the defaults when it has none.
    static const ServerRequestsSettings& Current();
};

}  // namespace Tarnwick::Core
