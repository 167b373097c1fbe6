/*
 * Keeps the latest constants sheet, read once at start and again after each player-data reply. The
 * store address is built from that sheet on every call, so a caller that stores the result would
 * miss a newer id.
 */
#include "game/start/links/ExternalWebLinks.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/tables/client/ClientConstantsConfig.h"

namespace Kelvo {

KELVO_REGISTER(ExternalWebLinks);

void ExternalWebLinks::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_ConfigurationsModule = std::move(configurations);
}

Engine::Task<> ExternalWebLinks::InitAsync() {
    // Read before subscribing, so the sheet at hand serves until the first reply.
    ReadConfig();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) {
            RereadAfterAFrame(action).Forget();
        }));
    co_await GameManager::InitAsync();
}

std::string ExternalWebLinks::storeURL() const {
    const auto row = m_Config ? m_Config->GetRow(ClientConstantsConfig::Ids::androidId) : nullptr;
    // Escaping keeps a character such as "&" in the id from starting another query parameter.
    if (!row || row->value().empty()) return {};
    // The id comes from a sheet the server may replace, so it is escaped as a query value.
    return std::string(kStorePagePrefix) + Engine::UrlForm::Escape(row->value());
}

std::string ExternalWebLinks::TermsDialogLink(const std::string& linkId) {
    Engine::Log::Info("Clicked on {}", linkId);
    if (linkId == "privacyLink") return privacyLink;
    if (linkId == "termsLink") return termsLink;
    return {};
}

Engine::Task<> ExternalWebLinks::RereadAfterAFrame(Engine::Ref<Tarnwick::Core::IGetDataServerAction>) {
    // The frame's wait lets other handlers of the same reply run first, whatever their order.
    co_await Engine::Wait::NextFrame();
    ReadConfig();
}

void ExternalWebLinks::ReadConfig() {
    if (m_ConfigurationsModule)
        m_Config = m_ConfigurationsModule->GetConfig<ClientConstantsConfig>("ClientConstantsConfig");
}

}  // namespace Kelvo
