#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The charge inside an ability button: the icon, a fill that grows with the charge and the seconds still to go;
/// a glow shows while the ability is ready. Any part may be missing.
class ProgressDisplayGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ProgressDisplayGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    bool hasProgress() const { return static_cast<bool>(m_Progress); }
    void SetLocked(bool locked);
    void SetIcon(const std::string& sprite);
    void SetProgress(float progress, float remainingSeconds, bool active);
    /// Azure while the ability's effect runs, white while it charges.
    void ActiveDurationColorChange(bool activeDuration);
    const std::string& shownText() const { return m_ShownText; }
    /// Writes the last seconds text again, after a hide emptied it.
    void Rewrite();

    bool inverted = false;

private:
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_SetSeconds = 0;
    std::string m_ShownText;
};

}  // namespace Kelvo
