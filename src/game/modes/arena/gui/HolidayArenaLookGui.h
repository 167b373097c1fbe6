#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

/// The pictures of a holiday arena season: the top band, the boss and the bottom band of the theme's remote
/// atlas, with the boss's glow in the theme's colour. Until the atlas is downloaded the pictures are hidden and
/// the loading sign shows; the loader's announcement brings them. Hiding gives the atlas back.
class HolidayArenaLookGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HolidayArenaLookGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> loader);

    /// Dresses the window in the season's theme.
    void Show(ArenaTheme theme);

private:
    void OnDisable() override;
    void OnAtlasReady(std::string id);
    void SetLook();
    void Unload();

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_Loader;
    /// The top band, the boss and the bottom band, in this order; a window may leave any out.
    std::vector<Engine::Ref<Engine::Image>> m_Images;
    Engine::Ref<Engine::Image> m_BossGlow;
    Engine::Ref<Engine::GameObject> m_Loading;
    std::string m_AtlasId;
    bool m_Listening = false;
};

}  // namespace Kelvo
