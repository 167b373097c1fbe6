#pragma once
#include <string>

namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine

namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

namespace RegularEvents {
class RegularEvent;
}

/// An event's picture in a window: downloaded behind its loading mark, or both hidden for an event without one.
struct EventPicture {
    static void Load(Tarnwick::Core::MenuTexturesLoader& loader, const RegularEvents::RegularEvent& event,
                     std::string& loadedTexture, Engine::RawImage& image, Engine::GameObject& loading);
};

}  // namespace Kelvo
