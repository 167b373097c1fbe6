#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A mission-end reply has been applied to the data managers.
class PlayerDataChanged : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerDataChanged>& type) { type.Name("Kelvo::PlayerDataChanged"); }
};

/// The refresh loop has begun reloading the player data.
class PlayerDataRefresh : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerDataRefresh>& type) { type.Name("Kelvo::PlayerDataRefresh"); }
    bool started = true;
};

/// A reload that the refresh loop had begun was cancelled before its request went out.
class PlayerDataRefreshCancelled : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerDataRefreshCancelled>& type) {
        type.Name("Kelvo::PlayerDataRefreshCancelled");
    }
};

}  // namespace Kelvo
