#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
class LocalizationModule;
class MenuTexturesLoader;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceEventLeaderBoardGui;
class DialogCache;
class EventRankPartGui;
class EventRulesDialog;
class EventTierProgressGui;
class SoloEventLeaderBoardGui;
namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// The dialog of one live event, the one named by the dialog cache: its name, picture and description, the time
/// till its start or end and, once it is over, till its rewards expire; its tier part, its leaderboard with the
/// player pinned, and its rank part. Claims and new points fill it again; an event that a new build of the events
/// no longer holds closes it.
class EventDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<EventDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    const Engine::Ref<RegularEvents::RegularEvent>& regularEvent() const { return m_RegularEvent; }
    /// Names the event in the dialog cache and shows its dialog; false when the menu holds no event dialog.
    static bool ShowFor(const std::string& eventId, DialogCache& dialogCache, Tarnwick::Core::GUIModule& guiModule,
                        Tarnwick::Core::GUIReference<EventDialog>& dialog);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void ShowTitle(std::string name, bool withAllianceMark);
    void FillParts();
    void CheckIfTimeNeedsUpdating(bool forced);
    void CheckIfExpireTimeNeedsUpdating(bool forced);
    void SetTime(int32_t seconds);
    void PulsateTime(bool on);
    void LoadImage();
    void OnTextureReady(std::string textureId);
    void Refill();
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent>, int32_t, int32_t) { Refill(); }
    void OnRulesClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::GameObject> m_SoloBackground;
    Engine::Ref<Engine::GameObject> m_AllianceBackground;
    Engine::Ref<Engine::Image> m_TitleGlow;
    Engine::Ref<Engine::GameObject> m_AllianceTitlePart;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::RawImage> m_EventImage;
    Engine::Ref<Engine::GameObject> m_LoadingImage;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_RulesButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_RewardsExpireText;
    Engine::Ref<EventTierProgressGui> m_EventTierProgressGui;
    Engine::Ref<SoloEventLeaderBoardGui> m_SoloLeaderBoardGui;
    Engine::Ref<AllianceEventLeaderBoardGui> m_AllianceLeaderBoardGui;
    Engine::Ref<EventRankPartGui> m_EventRankGui;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<EventRulesDialog>> m_EventRulesDialog;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    int32_t m_EventSeconds = 0;
    int32_t m_ExpireSeconds = 0;
    std::string m_LoadedTexture;
    Engine::Tween m_Tween;
    bool m_Connected = false;
};

}  // namespace Kelvo
