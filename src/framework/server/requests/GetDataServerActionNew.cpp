/*
 * Does the work of the player-data request that is the same for every reply class. `FillForm`
 * prepares the form when the action is constructed, `ReadConfiguration` parses a successful reply
 * into the result, and `ApplyConfiguration` then hands its sheets to the configurations module and
 * saves what was applied. Both reply steps catch standard exceptions, so bad configuration data
 * ends in a log entry or a parsing error and not in a throw to the caller.
 */
#include "framework/server/requests/GetDataServerActionNew.h"

#include <set>

#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

namespace {

// Without a module or its data the form still carries a valid, empty JSON array.
std::string SheetNames(const ConfigurationsModule* configurationsModule) {
    Engine::Json names = Engine::Json::Array();
    if (configurationsModule && configurationsModule->GetConfigurationsData())
        for (const auto& info : configurationsModule->GetConfigurationsData()->configurationList) names.Add(info.name);
    return names.Dump();
}

std::string ReceivedSheets(const GetDataServerResult& result) {
    // The log keeps three cases apart: "null" for a reply without sheets, an empty text for an
    // empty list, and otherwise pairs such as "items: 5,shop: 7".
    if (!result.sheets) return "null";
    std::string text;
    for (const Engine::Ref<DatabaseSheet>& sheet : *result.sheets)
        if (sheet) text += (text.empty() ? "" : ",") + sheet->sheetId + ": " + std::to_string(sheet->timestamp);
    return text;
}

// Only logs, and changes nothing. It looks at sheets the server left out of the reply and reports
// those whose local version is not the expected one; names without a local version are passed
// over.
void ReportUnsentVersions(const GetDataServerResult& result, const std::set<std::string>& received,
                          const ConfigurationsData& data) {
    if (!result.configuration) return;
    for (const auto& [name, expected] : result.configuration->sheetVersions) {
        if (received.contains(name)) continue;
        const auto known = data.configsVersions().find(name);
        if (known == data.configsVersions().end()) continue;
        const std::string number = std::to_string(known->second);
        // Only the part before the first dash counts: a local 12 matches "12-b", while 11 is
        // reported. Without a dash `find` gives `npos` and the whole text is compared.
        if (number != expected.substr(0, expected.find('-')))
            Engine::Log::Error("Config {} has saved in local data or in build {} but expected is {}", name, number,
                               expected);
    }
}

}  // namespace

void PlayerDataRequest::FillForm(FormData& form, const ConfigurationsModule* configurationsModule) {
    form["sendOnlyDiffSheets"] = RequestForm::Flag(true);
    RequestForm::AddDeviceFields(form);
    form["sheetNames"] = SheetNames(configurationsModule);
    RequestForm::AddLocaleAndRegion(form);
}

bool PlayerDataRequest::ReadConfiguration(GetDataServerResult& result, const std::string& response,
                                          Engine::Ref<ServerError>& error) {
    try {
        // A single sheet that does not read is caught further down and does not fail the reply;
        // the catch here is for a text that does not parse or errors outside those inner guards.
        result.ReadConfiguration(Engine::Json::Parse(response));
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error("#Server# The reply's sheets do not read: {}", failure.what());
        error = Engine::New<ServerParsingError>(false);
        return false;
    }
}

// The configurations data must exist, since it is dereferenced below; `OnSuccess` checks this
// before the call.
void PlayerDataRequest::ApplyConfiguration(GetDataServerResult& result, ConfigurationsModule& configurationsModule,
                                           PersistenceModule& persistenceModule, ServerModule& serverModule) {
    try {
        Engine::Log::Info("#Server# Received sheets: {}", ReceivedSheets(result));
        configurationsModule.FinishInitialization();
        std::set<std::string> received;
        std::optional<std::vector<Engine::Ref<DatabaseSheet>>> applied;
        // Stays unset when the reply had no sheets, so `Save` can tell that from a list of which
        // nothing was applied. The push in the loop relies on it too, as the loop runs only when
        // sheets are present.
        if (result.sheets) applied.emplace();
        for (const Engine::Ref<DatabaseSheet>& sheet :
             result.sheets.value_or(std::vector<Engine::Ref<DatabaseSheet>>{})) {
            if (!sheet) {
                Engine::Log::Error("Received null config");
                continue;
            }
            // Only a sheet that was applied whole is cached and recorded; one that failed keeps its older rows.
            if (configurationsModule.UpdateConfiguration(sheet->sheetId, sheet->data)) applied->push_back(sheet);
            // Counts a sheet as received even if it was not applied, so the report below names
            // only sheets the server did not send.
            received.insert(sheet->sheetId);
        }
        const Engine::Ref<ConfigurationsData>& data = configurationsModule.GetConfigurationsData();
        ReportUnsentVersions(result, received, *data);
        data->Save(result.configuration, applied, persistenceModule, serverModule);
    } catch (const std::exception& error) {
        // A throw before `Save` skips it, though sheets already applied stay in effect. The method
        // still returns normally, and `OnSuccess` goes on to feed the managers.
        Engine::Log::Error("Player Manager - Error in configurations update!\n\n Exception:\n{}", error.what());
        Engine::Log::Error("{}", error.what());
    }
}

}  // namespace Tarnwick::Core
