#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A cinematic effect of a mission: a kill camera, the bullet's flight, an enemy's introduction. The effect queue
/// starts one at a time; an effect raises `EffectStarted` when it begins and `EffectStopped` when it ends, by
/// itself or when stopped. One that never raises its end holds the queue.
class IInGameEffect {
public:
    virtual ~IInGameEffect() = default;
    virtual bool isPlaying() const = 0;
    virtual Engine::Event<>& effectStarted() = 0;
    virtual Engine::Event<>& effectStopped() = 0;
    virtual void StartPlaying() = 0;
    virtual void StopPlaying() = 0;
};

/// An effect whose end the loading screen may already fade in over.
class IFadableInGameEffect : public IInGameEffect {
public:
    virtual bool isReadyToFade() const = 0;
};

/// The events of an effect, for the classes that implement the interface by hand.
#define KELVO_IN_GAME_EFFECT_EVENTS                                     \
    Engine::Event<> EffectStarted;                                      \
    Engine::Event<> EffectStopped;                                      \
    Engine::Event<>& effectStarted() override { return EffectStarted; } \
    Engine::Event<>& effectStopped() override { return EffectStopped; }

}  // namespace Kelvo
