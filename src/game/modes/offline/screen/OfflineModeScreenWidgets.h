/*
 * Declares two components that get their services once through Construct and their district
 * through Initialize, which may be called again for another district. The dot hands its district
 * back through a callback, so it needs to know nothing about the screen that changes the map.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CampaignDistrictOffline;
class CampaignManagerOffline;

/// One dot of the offline map's row of districts: coloured by the district's state, ringed when shown.
class OfflineModeDistrictIndicatorGui : public Engine::Component {
public:
    using SelectDistrict = std::function<void(Engine::Ref<CampaignDistrictOffline>)>;

    static void Describe(Engine::Type<OfflineModeDistrictIndicatorGui>& type);
    // Has to run before Initialize, which asks the manager for its current district.
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline) {
        m_CampaignManagerOffline = std::move(campaignManagerOffline);
    }
    void Initialize(Engine::Ref<CampaignDistrictOffline> district, SelectDistrict selectDistrict);
    void SetActive(bool clickEnabled);
    // Null until Initialize has been given a district.
    const Engine::Ref<CampaignDistrictOffline>& district() const { return m_District; }

private:
    void OnDestroy() override;
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    SelectDistrict m_SelectDistrict;
    Engine::Ref<CampaignDistrictOffline> m_District;
    // True while the button holds this dot's handler. It keeps Initialize from connecting twice
    // and tells OnDestroy whether there is anything to remove.
    bool m_ClickConnected = false;
};

/// The panel over an offline district that is still locked, which swallows the map's touches while it shows.
class OfflineModeDistrictLockedGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfflineModeDistrictLockedGui>& type);
    // Without a localization module the member stays null: the panel still fades in and out, but
    // its title and description are left untouched.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }
    void Initialize(const Engine::Ref<CampaignDistrictOffline>& district);
    void BeforeHide();

private:
    void FinishFade();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    std::vector<Engine::Ref<Engine::Image>> m_Glows;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // One handle serves both directions, so FinishFade has a single tween to end.
    Engine::Tween m_Tween;
    // Length of a fade in either direction. It is a registered field, so this is just the default.
    float m_Dur = 0.2f;
};

}  // namespace Kelvo
