#pragma once
#include <string>

namespace Tarnwick::Core {

/// What a button needs of the sounds manager: menu sounds by their entry name.
class IMenuSounds {
public:
    virtual ~IMenuSounds() = default;
    virtual void PlayMenuSound(const std::string& clip, bool stopCurrentlyPlayingOne, int layer) = 0;
};

}  // namespace Tarnwick::Core
