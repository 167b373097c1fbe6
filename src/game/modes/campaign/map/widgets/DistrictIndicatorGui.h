/*
 * Declares the component behind one district dot. Initialize takes the district, a difficulty and
 * the callback, while the campaign manager arrives separately through Construct. The two flags
 * track the click subscription and the badge's update state, and the badge flag lasts only while
 * the component stays enabled.
 */
#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

class CampaignDistrict;
class SelectCampaignManager;

/// One dot of the map's row of districts: coloured by the district's state, marked when shown, with a badge for
/// its claimable crate. A tap moves the map to the district.
class DistrictIndicatorGui : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    using SelectDistrict = std::function<void(Engine::Ref<CampaignDistrict>)>;

    static void Describe(Engine::Type<DistrictIndicatorGui>& type) {
        type.Name("Kelvo::DistrictIndicatorGui")
            .Base<Engine::Component>()
            .Field("m_Button", &DistrictIndicatorGui::m_Button)
            .Field("m_Background", &DistrictIndicatorGui::m_Background)
            .Field("m_Icon", &DistrictIndicatorGui::m_Icon)
            .Field("m_Notification", &DistrictIndicatorGui::m_Notification);
    }
    // The manager is an optional dependency, so m_SelectCampaignManager can be null and has to be
    // tested before use.
    void Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager) {
        m_SelectCampaignManager = std::move(selectCampaignManager.value);
    }

    void Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, SelectDistrict selectDistrict);
    void UpdateNotification(bool forceUpdate);
    void SetActive(bool clickEnabled);

    // Returns a reference to the member, so a caller that holds on to it sees a later
    // reassignment; copy the Ref to keep one particular district.
    const Engine::Ref<CampaignDistrict>& district() const { return m_District; }
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

private:
    // The flag is dropped on disable so that it does not carry over into the next enable.
    void OnDisable() override { m_UpdatedNotification = false; }
    void OnDestroy() override;
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_Notification;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    // Empty until it is set, and calling an empty std::function throws std::bad_function_call.
    SelectDistrict m_SelectDistrict;
    Engine::Ref<CampaignDistrict> m_District;
    Difficulty m_Difficulty = Difficulty::Normal;
    bool m_ClickConnected = false;
    bool m_UpdatedNotification = false;
};

}  // namespace Kelvo
