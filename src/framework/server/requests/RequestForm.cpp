/*
 * Writes device and locale facts into a request's form and supplies the settings that requests
 * read.
 */
#include "framework/server/requests/RequestForm.h"

#include "engine/platform/Device.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/server/device/LocaleTools.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerRequestsSettings);

void RequestForm::AddDeviceFields(FormData& form) {
    const Engine::DeviceFacts& facts = Engine::Device::facts();
    form["timezone"] = facts.timeZoneStandardName;
    // Widening to 64 bits before the multiplication keeps the product from overflowing 32 bits;
    // 330 minutes give "19800" and -210 give "-12600".
    form["utcOffset"] = std::to_string(static_cast<int64_t>(facts.utcOffsetMinutes) * 60);
    form["isDST"] = facts.daylightSaving ? "1" : "0";
    form["locale"] = LocaleTools::GetSystemLanguageName();
    form["device"] = facts.model;
    form["platform"] = facts.system;
}

void RequestForm::AddLocaleAndRegion(FormData& form) { form["localeAndRegion"] = LocaleTools::GetDeviceLocale(); }

const ServerRequestsSettings& ServerRequestsSettings::Current() {
    // Built once and kept for the whole run, so the reference returned when the content has no
    // settings outlives the call.
    static const Engine::Ref<ServerRequestsSettings> defaults = Engine::New<ServerRequestsSettings>();
    const auto settings = Engine::DefinitionAssets::Load<ServerRequestsSettings>(kPath);
    return settings ? *settings : *defaults;
}

}  // namespace Tarnwick::Core
