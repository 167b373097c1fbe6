#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ClientConstantsConfig;

/// The one place that knows the addresses the game opens outside itself: its store page, the support and
/// account-deletion mail addresses, the privacy and terms pages, and the game's social pages.
class ExternalWebLinks : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ExternalWebLinks>& type) {
        type.Name("Kelvo::ExternalWebLinks").Base<Tarnwick::Core::GameManager>();
    }
    static constexpr const char* supportMail = "support@kelvo-orvands.example";
    static constexpr const char* requestDeleteMail = "delete-account@kelvo-orvands.example";
    static constexpr const char* privacyLink = "https://kelvo-orvands.example/privacy";
    static constexpr const char* termsLink = "https://kelvo-orvands.example/terms";
    static constexpr const char* discordUrl = "https://discord.example/kelvo-orvands";
    static constexpr const char* facebookUrl = "https://facebook.example/kelvo-orvands";
    static constexpr const char* instagramUrl = "https://instagram.example/kelvo-orvands";
    static constexpr const char* tiktokUrl = "https://tiktok.example/@kelvo-orvands";
    static constexpr const char* twitterUrl = "https://twitter.example/kelvo-orvands";
    /// The store's page of an application, by its id.
    static constexpr const char* kStorePagePrefix = "https://store.example/details?id=";

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);
    /// Reads the store ids, again after every player-data reply, which may bring a newer sheet.
    Engine::Task<> InitAsync() override;

    /// The game's page in the store; empty while the configuration names no application.
    std::string storeURL() const;
    /// The page of a tapped link of the terms dialog by its id, "privacyLink" or "termsLink"; empty for others.
    static std::string TermsDialogLink(const std::string& linkId);

private:
    Engine::Task<> RereadAfterAFrame(Engine::Ref<Tarnwick::Core::IGetDataServerAction> action);
    void ReadConfig();

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<ClientConstantsConfig> m_Config;
};

}  // namespace Kelvo
