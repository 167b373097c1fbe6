#pragma once
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

class CampaignManager;
class CampaignScreen;
class DialogCache;
class SelectCampaignManager;

/// The toast that slides in at the screen's edge when a campaign mission has become playable: its number, world
/// and name, marked for a Hard mission. A tap takes the player to it on the campaign map; otherwise it leaves with
/// the next screen or dialog change once it has been seen for a moment. The back key passes it by.
class MissionAccessibleOverlay : public Tarnwick::Core::GUIOverlay {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr float MINIMAL_SHOW_TIME = 1.5f;
    static constexpr float m_HiddenX = 300.0f;
    static constexpr float m_ShownX = -275.0f;

    static void Describe(Engine::Type<MissionAccessibleOverlay>& type) {
        type.Name("Kelvo::MissionAccessibleOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &MissionAccessibleOverlay::m_RectTransform)
            .Field("m_Button", &MissionAccessibleOverlay::m_Button)
            .Field("m_HardBackground", &MissionAccessibleOverlay::m_HardBackground)
            .Field("m_HardText", &MissionAccessibleOverlay::m_HardText)
            .Field("m_MissionNumber", &MissionAccessibleOverlay::m_MissionNumber)
            .Field("m_WorldName", &MissionAccessibleOverlay::m_WorldName)
            .Field("m_MissionName", &MissionAccessibleOverlay::m_MissionName);
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<CampaignScreen>> campaignScreen);

    void ShowOverlay(Engine::Ref<CampaignMission> campaign, Difficulty difficulty);
    bool isIncludedInBackButtonSystem() const override { return false; }
    const Engine::Ref<CampaignMission>& campaign() const { return m_Campaign; }
    Difficulty difficulty() const { return m_Difficulty; }
    bool isHiding() const { return m_Hiding; }

protected:
    void OnDestroy() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;

private:
    void Update() override;
    void SlideOut();
    void OnClicked();
    void KillSlide();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_HardBackground;
    Engine::Ref<Engine::GameObject> m_HardText;
    Engine::Ref<Engine::Text> m_MissionNumber;
    Engine::Ref<Engine::Text> m_WorldName;
    Engine::Ref<Engine::Text> m_MissionName;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CampaignScreen> m_CampaignScreen;
    Engine::Ref<CampaignMission> m_Campaign;
    Difficulty m_Difficulty = Difficulty::Normal;
    bool m_Hiding = false;
    double m_TimeToCheck = 0;
    Engine::Tween m_Slide;
};

}  // namespace Kelvo
