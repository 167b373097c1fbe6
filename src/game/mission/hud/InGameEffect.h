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

/// The slow look at the last kill of a won mission; the mission end plays its own sound with it.
// TODO(mission): the camera work of the effect.
class FocusLastKillEffect : public Engine::Object, public IFadableInGameEffect {
public:
    static void Describe(Engine::Type<FocusLastKillEffect>& type) {
        type.Name("Kelvo::FocusLastKillEffect").Interface<IInGameEffect>().Interface<IFadableInGameEffect>();
    }
    bool isPlaying() const override { return false; }
    bool isReadyToFade() const override { return true; }
    void Play() override {}
    void Stop() override {}
};

}  // namespace Kelvo
