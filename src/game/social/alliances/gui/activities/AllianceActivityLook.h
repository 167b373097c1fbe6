#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The parts a look draws.
namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GuiNotificationManager;

/// The look of an alliance screen's activity button that is summed up in one text: the button is redrawn only when
/// that text changes, so a countdown in it is rewritten only when its shown step does. A show redraws it whatever it
/// showed before.
class AllianceActivityLook : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceActivityLook>& type);
    void Construct(Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
        m_Notifications = std::move(notifications.value);
    }

protected:
    /// What the button shows now, as one text.
    virtual std::string Look() const = 0;
    /// Draws the look that `Look` gave.
    virtual void Show(const std::string& look) = 0;
    /// The kind of badge whose news the button's dot shows.
    virtual const std::type_info& badgeKind() const = 0;

    /// The translated `textId` with the seconds left, cut to the unit the countdown shows: seconds within the hour,
    /// minutes within the day, hours beyond.
    std::string Countdown(const char* textId, int32_t seconds) const;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

private:
    void OnEnable() override { m_Shown.clear(); }
    void Update() override;

    void ShowBadge();

    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    std::string m_Shown;
};

}  // namespace Kelvo
