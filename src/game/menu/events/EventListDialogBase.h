#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// What the list dialogs of an event (its tiers, ranks and rules) share: the event named by the dialog cache, its title
/// over the solo or alliance background, a subtitle that counts down to the rewards' expiry once the event is over, the
/// pooled list and the close button. A new build of the events fills it again, and an event that is gone closes
/// it.
class EventListDialogBase : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<EventListDialogBase>& type);
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    const Engine::Ref<RegularEvents::RegularEvent>& regularEvent() const { return m_RegularEvent; }

protected:
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;

    /// Looks the event up again and fills the header; false (and the dialog hides) when the event is gone.
    bool FillHeader(const std::string& runningSubtitleId);
    virtual std::string Title(const RegularEvents::RegularEvent& event) const = 0;
    /// Lays the list out again with `count` records.
    void LayOut(int count);
    virtual Engine::Ref<Engine::GameObject> GetItem(int index) = 0;
    virtual void FreeItem(const Engine::Ref<Engine::GameObject>& item) = 0;
    void Close();

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;

private:
    void SetExpiry(int32_t seconds);
    void OnEventsCreated();

    Engine::Ref<Engine::GameObject> m_SoloBackground;
    Engine::Ref<Engine::GameObject> m_AllianceBackground;
    Engine::Ref<Engine::Image> m_TitleGlow;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_SubtitleText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    int32_t m_Time = 0;
    bool m_IsOver = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
