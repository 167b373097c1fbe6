/*
 * Decides whether a frame wait can end without suspending, and otherwise takes its outcome from
 * the scheduler through Resume. Either way await_resume reports it.
 */
#include "engine/tasks/FrameWait.h"

#include <stdexcept>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskCanceled.h"

namespace Engine {

using detail::WaitKind;

bool FrameWait::await_ready() {
    if (!MainThread::IsCurrent()) throw std::logic_error("frame waits are for the main loop; use Wait::WallClock");
    if (m_Token.IsCancellationRequested()) {
        m_Canceled = true;
        return true;
    }
    if (m_Kind == WaitKind::Until || m_Kind == WaitKind::While) {
        try {
            // A condition that is already true ends Until at once (true == true) but makes While
            // suspend (true == false).
            return m_Condition() == (m_Kind == WaitKind::Until);
        } catch (...) {
            m_Error = std::current_exception();
            return true;
        }
    }
    return false;
}

void FrameWait::await_resume() const {
    if (m_Error) std::rethrow_exception(m_Error);
    if (m_Canceled) throw TaskCanceled();
}

void FrameWait::Resume(bool canceled, std::exception_ptr error) {
    // The scheduler has let go of the record; it may already serve another wait.
    m_Record = kNoRecord;
    m_Canceled = canceled;
    m_Error = std::move(error);
    // Comes last, since the resumed coroutine may destroy this wait.
    m_Promise->ResumeFromWait();
}

}  // namespace Engine
