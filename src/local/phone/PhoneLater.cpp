/*
 * Puts a frame's wait between the request and its work.
 */
#include "local/phone/PhoneLater.h"

#include "engine/tasks/Wait.h"

namespace Kelvo::Local {

Engine::Task<> PhoneLater(Engine::Object* /*owner*/, std::function<void()> work) {
    co_await Engine::Wait::NextFrame();
    work();
}

}  // namespace Kelvo::Local
