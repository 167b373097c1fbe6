/*
 * Declares the overlay component and describes its scene fields by name. Initialize is called with
 * a district to refresh the fade, texts and input blocking together, while BeforeHide and Hide
 * both end a running fade, the latter also switching the object off.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CampaignDistrict;
class CampaignManager;
class GameModesUnlockManager;
class SelectCampaignManager;

/// The overlay over a locked district of the map: which district it is and which mission opens it.
class CampaignDistrictLockedGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CampaignDistrictLockedGui>& type) {
        // Lists the scene references and the fade duration only; the managers are set by Construct
        // and the tween by Animate.
        type.Name("Kelvo::CampaignDistrictLockedGui")
            .Base<Engine::Component>()
            .Field("m_CanvasGroup", &CampaignDistrictLockedGui::m_CanvasGroup)
            .Field("m_Glows", &CampaignDistrictLockedGui::m_Glows)
            .Field("m_Title", &CampaignDistrictLockedGui::m_Title)
            .Field("m_Description", &CampaignDistrictLockedGui::m_Description)
            .Field("m_Dur", &CampaignDistrictLockedGui::m_Dur);
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager);

    // The block flag is independent of the lock state: it is applied as given, even when the
    // district is open.
    void Initialize(const Engine::Ref<CampaignDistrict>& district, bool block);
    void BeforeHide();
    /// Hides it at once, as the tutorial's intro wants.
    void Hide();

    // Returns the member itself, which may be an empty Ref.
    const Engine::Ref<Engine::Text>& description() const { return m_Description; }

private:
    void Animate(bool show);
    // One flag sets both interactability and raycast blocking, so the two cannot drift apart.
    void SetBlock(bool block);
    std::string Format(const std::string& id, std::initializer_list<std::string> args) const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    std::vector<Engine::Ref<Engine::Image>> m_Glows;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    // Used for both fading in and fading out.
    float m_Dur = 0.2f;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    // Reset to an empty tween whenever a fade is ended early, so at most one fade is tracked.
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
