#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Brackets a re-login after a server error: one event at its start, one at its end.
class RelogEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<RelogEvent>& type) { type.Name("Kelvo::RelogEvent"); }
    static Engine::Ref<RelogEvent> Start() { return Engine::New<RelogEvent>(true, false); }
    static Engine::Ref<RelogEvent> End() { return Engine::New<RelogEvent>(false, true); }
    RelogEvent() = default;
    RelogEvent(bool start, bool end) : isStart(start), isEnd(end) {}

    bool isStart = false;
    bool isEnd = false;
};

}  // namespace Kelvo
