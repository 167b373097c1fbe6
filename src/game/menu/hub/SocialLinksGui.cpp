/*
 * Gives each social button a click handler that opens its own address through the device, and
 * removes those handlers on destruction.
 */
#include "game/menu/hub/SocialLinksGui.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/start/links/ExternalWebLinks.h"

namespace Kelvo {

KELVO_REGISTER(SocialLinksGui);

void SocialLinksGui::FirstInitialize() {
    if (m_Connected) return;
    m_Connected = true;
    const std::pair<Engine::Ref<Engine::Button>, const char*> links[] = {
        {m_DiscordButton, ExternalWebLinks::discordUrl},
        {m_FacebookButton, ExternalWebLinks::facebookUrl},
        {m_InstagramButton, ExternalWebLinks::instagramUrl},
        {m_TiktokButton, ExternalWebLinks::tiktokUrl},
        {m_TwitterButton, ExternalWebLinks::twitterUrl}};
    // The address pointer is copied into the handler, since the links array is gone by the time of
    // a click.
    for (const auto& [button, url] : links)
        if (button) button->onClick.Add(this, [this, url = url] { Open(url); });
}

void SocialLinksGui::OnDestroy() {
    // The handlers were added under this component and capture it, so RemoveAll by owner finds
    // them.
    for (const auto& button : {m_DiscordButton, m_FacebookButton, m_InstagramButton, m_TiktokButton, m_TwitterButton})
        if (button) button->onClick.RemoveAll(this);
}

void SocialLinksGui::Open(const char* url) { Engine::Device::OpenUrl(url); }

}  // namespace Kelvo
