#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A cinematic effect of a mission, such as the slow motion on the last kill.
// TODO(mission): the camera and HUD effects of the mission end.
class IInGameEffect {
public:
    virtual ~IInGameEffect() = default;
    virtual bool isPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// An effect whose end may already fade into the next screen.
class IFadableInGameEffect : public IInGameEffect {
public:
    virtual bool isReadyToFade() const = 0;
};

}  // namespace Kelvo
