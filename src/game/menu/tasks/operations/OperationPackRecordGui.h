#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/menu/tasks/operations/OperationEndTime.h"

namespace Kelvo {

class DialogCache;
class Hero;
class HeroSmallCardSimplified;
class OperationPack;
class OperationPackInfoDialog;
class RewardCardGui;

/// One operation pack on the operations tab: its picture and title, the active operation with its stars and
/// reward, the pack's final reward and its end time. A touch opens the pack's dialog. A final reward of cards of a
/// hero the player has not unlocked shows that hero's small card, which opens the hero's details.
class OperationPackRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OperationPackRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    void Initialize(Engine::Ref<OperationPack> pack);
    /// Gives the picture back and stops listening.
    void BeforeHide();
    const Engine::Ref<OperationPack>& pack() const { return m_Data; }
    void OnButtonClicked();
    void OnHeroClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowOperationProgress();
    void ShowFinalReward(bool finished);
    void ShowPicture();
    void OnTextureReady(std::string name);
    Engine::Task<> ShowDialogAsync();
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::RawImage> m_OperationImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_OperationProgressPart;
    Engine::Ref<Engine::Text> m_OperationsProgress;
    Engine::Ref<Engine::Text> m_CurrentOperationName;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<RewardCardGui> m_OperationRewardCard;
    Engine::Ref<Engine::GameObject> m_OperationCompletedPart;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<RewardCardGui> m_OperationsTopRewardCard;
    Engine::Ref<Engine::GameObject> m_RewardCompletedPart;
    Engine::Ref<Engine::GameObject> m_HeroRewardPart;
    Engine::Ref<Engine::Button> m_HeroButton;
    Engine::Ref<HeroSmallCardSimplified> m_HeroCardLook;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::GUIReference<OperationPackInfoDialog>> m_OperationPackInfoDialog;
    RewardDetails m_Details;
    Engine::Ref<OperationPack> m_Data;
    /// The hero of the final reward, when it is cards of a hero.
    Engine::Ref<Hero> m_Hero;
    OperationEndTime m_EndTimeState;
    std::string m_LoadedTexture;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
