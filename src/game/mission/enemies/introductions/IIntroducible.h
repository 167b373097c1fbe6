#pragma once
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class SoundEntryBase;
}

namespace Kelvo {

class DestroyableObject;

/// Something the player can be introduced to the first time it shows up: an enemy or the arena boss.
class IIntroducible {
public:
    virtual ~IIntroducible() = default;
    /// The kind's name, which finds its introduction group.
    virtual std::string typeName() const = 0;
    /// A world box around the visible body.
    virtual Engine::Bounds visualBounds() const = 0;
    /// While set, `visualBounds` is measured exactly rather than cheaply.
    virtual bool exactVisualBounds() const = 0;
    virtual void exactVisualBounds(bool exact) = 0;
    /// Played when the camera reaches the body; may be none.
    virtual Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const = 0;
    virtual Engine::Ref<DestroyableObject> destroyableObject() const = 0;
};

}  // namespace Kelvo
