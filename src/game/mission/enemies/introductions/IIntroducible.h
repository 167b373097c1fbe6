#pragma once
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/core/sound/SoundEntry.h"

namespace Kelvo {

class DestroyableObject;

/// Something the player can be introduced to the first time it appears: its kind's name, the box it shows in and
/// its voice.
class IIntroducible {
public:
    virtual ~IIntroducible() = default;
    virtual std::string typeName() const = 0;
    virtual Engine::Bounds visualBounds() const = 0;
    virtual bool exactVisualBounds() const = 0;
    virtual void exactVisualBounds(bool value) = 0;
    virtual Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const = 0;
    virtual Engine::Ref<DestroyableObject> destroyableObject() const = 0;
};

}  // namespace Kelvo
