#include "engine/tasks/FrameWait.h"

#include "engine/tasks/TaskCanceled.h"

namespace Engine {

using detail::WaitKind;

bool FrameWait::await_ready() {
    if (m_Token.IsCancellationRequested()) {
        m_Canceled = true;
        return true;
    }
    if (m_Kind == WaitKind::Until || m_Kind == WaitKind::While) {
        try {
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
    m_Canceled = canceled;
    m_Error = std::move(error);
    m_Promise->ResumeFromWait();
}

}  // namespace Engine
