/*
 * Declares a component whose five button references come from its described fields, and whose
 * clicks all end in one call that opens an address.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Kelvo {

/// The row of buttons that open the game's pages on the social networks.
class SocialLinksGui : public Engine::Component {
public:
    // Each string names the field it is bound to, so renaming a member means looking at its string
    // as well.
    static void Describe(Engine::Type<SocialLinksGui>& type) {
        type.Name("Kelvo::SocialLinksGui")
            .Base<Engine::Component>()
            .Field("m_DiscordButton", &SocialLinksGui::m_DiscordButton)
            .Field("m_FacebookButton", &SocialLinksGui::m_FacebookButton)
            .Field("m_InstagramButton", &SocialLinksGui::m_InstagramButton)
            .Field("m_TiktokButton", &SocialLinksGui::m_TiktokButton)
            .Field("m_TwitterButton", &SocialLinksGui::m_TwitterButton);
    }

    /// Connects the five buttons, once.
    void FirstInitialize();

private:
    void OnDestroy() override;
    void Open(const char* url);

    // Any of the five may be null; connecting and disconnecting both skip such a button.
    Engine::Ref<Engine::Button> m_DiscordButton;
    Engine::Ref<Engine::Button> m_FacebookButton;
    Engine::Ref<Engine::Button> m_InstagramButton;
    Engine::Ref<Engine::Button> m_TiktokButton;
    Engine::Ref<Engine::Button> m_TwitterButton;
    // Set by the first FirstInitialize; without it a second call would add second handlers, and
    // one click would open the page twice.
    bool m_Connected = false;
};

}  // namespace Kelvo
