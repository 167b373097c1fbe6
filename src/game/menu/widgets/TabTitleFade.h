#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The title of a screen with tabs: it takes a tab's translated title at once, or fades out, takes it and fades
/// back in as the tabs switch. The fade runs on unscaled time.
class TabTitleFade {
public:
    void Set(Engine::Text& title, const Tarnwick::Core::LocalizationModule* localization, const std::string& id);
    void FadeTo(Engine::Ref<Engine::Text> title, float duration, const Tarnwick::Core::LocalizationModule* localization,
                std::string id);
    void Stop();

private:
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
