#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Kelvo::Local {

/// Runs work on the next frame, as a phone's service answers, unless its owner has gone by then.
Engine::Task<> PhoneLater(Engine::Object* owner, std::function<void()> work);

}  // namespace Kelvo::Local
