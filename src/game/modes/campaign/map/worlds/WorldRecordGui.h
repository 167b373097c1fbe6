/*
 * Declares the row component of a world list: the owner supplies a callback once through
 * FirstInitialize, then binds a world with Initialize. The accessors let the owner read back which
 * world a row holds and how it is currently shown, without reaching into its images.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CampaignManager;
class CampaignWorld;
class SelectCampaignManager;

/// One row of the world chooser: the world's numbered name, highlighted when current, greyed with a lock while
/// locked.
class WorldRecordGui : public Engine::Component {
public:
    using SelectWorld = std::function<void(Engine::Ref<CampaignWorld>)>;

    static void Describe(Engine::Type<WorldRecordGui>& type);
    // Each service comes wrapped in Engine::Optional, so the stored references may be empty and
    // need a test before use.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);

    void FirstInitialize(SelectWorld selectWorld);
    void Initialize(Engine::Ref<CampaignWorld> world, bool isLast, bool animate);

    // Returns a reference to the member itself, so a caller that must outlive the row or a later
    // rebinding should copy it.
    const Engine::Ref<CampaignWorld>& world() const { return m_World; }
    bool highlighted() const { return m_IsHighlighted; }
    bool separatorShown() const;
    bool lockShown() const;
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

private:
    void OnDestroy() override;
    void OnClicked();
    void CompleteTweens();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_BottomLine;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Image> m_LeftIcon;
    Engine::Ref<Engine::Image> m_LeftIconLock;
    Engine::Ref<Engine::Text> m_WorldName;
    float m_Duration = 0.2f;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    // Empty until a callback is assigned; calling an empty std::function throws
    // std::bad_function_call.
    SelectWorld m_SelectWorld;
    Engine::Ref<CampaignWorld> m_World;
    bool m_IsHighlighted = false;
    bool m_ClickConnected = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
