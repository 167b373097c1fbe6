#pragma once
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo::Navigation {

/// The shape a pack of walkers keeps around its leader; a spawn group names a template, and each leader that spawns
/// gets a copy of its own.
// TODO(behave): slots, move-state speeds and the leader's agent; until then a formation never has a live leader.
class Formation : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Formation>& type) {
        type.Name("Kelvo::Navigation::Formation").Base<Engine::DataAsset>();
    }
    virtual bool hasLiveLeader() const { return false; }
};

}  // namespace Kelvo::Navigation
