#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/OwnerWatch.h"
#include "engine/tasks/TaskLives.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::detail {

namespace {
// The scheduler polls frame waits and ends them once their owner has gone; the other waits of a bound task on the
// main loop (another task's end, a lock, the wall clock) might never end, so the owner watch looks after them.
bool NeedsOwnerWatch(bool bound, const WaitLink& wait) {
    return bound && dynamic_cast<const FrameWait*>(&wait) == nullptr && MainThread::IsCurrent();
}

/// The wait a task was in is over, however it ended.
WaitLink* EndWait(PromiseBase& promise, bool bound, WaitLink*& current) {
    WaitLink* wait = std::exchange(current, nullptr);
    if (wait && NeedsOwnerWatch(bound, *wait)) OwnerWatch::Remove(promise);
    return wait;
}

// Set while an orphan lets go of the task it awaited; see `Detach`.
bool g_KeepingAwaited = false;

void Detach(WaitLink& wait, bool orphan) {
    // What an orphan awaited was started on its owner's behalf and often ends that owner itself (a button whose
    // press switches the scene), so it runs on, as if every copy of it had been dropped. Only a stop that was
    // asked for ends the steps nested in it.
    g_KeepingAwaited = orphan && dynamic_cast<const TaskEndWait*>(&wait) != nullptr;
    wait.Detach();
    g_KeepingAwaited = false;
}
}  // namespace

TaskCoreBase::~TaskCoreBase() {
    if (m_Status != TaskStatus::Faulted || m_Observed) return;
    try {
        std::rethrow_exception(m_Error);
    } catch (const std::exception& error) {
        Log::Exception(error, "a task nobody awaited");
    } catch (...) {
        Log::Error("#Tasks# a task nobody awaited failed with an unknown error");
    }
}

void TaskCoreBase::Listen(TaskListener& listener) {
    if (listener.m_Listening) return;
    listener.m_Listening = true;
    listener.m_Previous = m_Last;
    listener.m_Next = nullptr;
    (m_Last ? m_Last->m_Next : m_First) = &listener;
    m_Last = &listener;
}

void TaskCoreBase::Unlisten(TaskListener& listener) {
    if (!listener.m_Listening) return;
    listener.m_Listening = false;
    (listener.m_Previous ? listener.m_Previous->m_Next : m_First) = listener.m_Next;
    (listener.m_Next ? listener.m_Next->m_Previous : m_Last) = listener.m_Previous;
    listener.m_Previous = listener.m_Next = nullptr;
}

void TaskCoreBase::RethrowUnlessSucceeded() const {
    switch (m_Status) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Faulted:
            std::rethrow_exception(m_Error);
        case TaskStatus::Canceled:
            throw TaskCanceled();
        case TaskStatus::Running:
            break;
    }
    throw std::logic_error("the task has not ended");
}

void TaskCoreBase::StopFrame() {
    if (m_Frame && !g_KeepingAwaited) m_Frame->Stop();
}

bool TaskCoreBase::EndSucceeded() { return End(TaskStatus::Succeeded); }

bool TaskCoreBase::EndFaulted(std::exception_ptr error) {
    if (IsDone()) return false;
    m_Error = std::move(error);
    return End(TaskStatus::Faulted);
}

bool TaskCoreBase::EndCanceled() { return End(TaskStatus::Canceled); }

bool TaskCoreBase::End(TaskStatus status) {
    if (IsDone()) return false;
    m_Status = status;
    if (m_ResumeNextFrame)
        TaskScheduler::Instance().NotifyNextFrame(Ref<TaskCoreBase>(this));
    else
        NotifyListeners();
    return true;
}

void TaskCoreBase::NotifyListeners() {
    Ref<TaskCoreBase> keep(this);
    // A listener may stop others that listen here; each one is unlinked before it runs.
    while (TaskListener* listener = m_First) {
        Unlisten(*listener);
        listener->OnTaskEnded();
    }
}

void PromiseBase::Start(Ref<TaskCoreBase> core, std::coroutine_handle<> handle) {
    m_Core = std::move(core);
    m_Handle = handle;
    m_Core->AttachFrame(this);
    TaskLives::Shared().Begin(*this);
}

void PromiseBase::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const TaskCanceled&) {
        m_Canceled = true;
    } catch (...) {
        m_Error = std::current_exception();
    }
}

bool PromiseBase::BeginWait(WaitLink& link) {
    if (m_StopRequested || !TaskLives::Shared().GoesOn(*this)) {
        Abandon();
        return false;
    }
    m_Wait = &link;
    if (NeedsOwnerWatch(m_Bound, link)) OwnerWatch::Add(*this);
    return true;
}

void PromiseBase::ResumeFromWait() {
    // A flow that ends here still detaches its wait, so that a wait which handed it something (a lock)
    // takes that back.
    if (m_StopRequested || !OwnerAlive() || !TaskLives::Shared().GoesOn(*this)) {
        Abandon();
        return;
    }
    EndWait(*this, m_Bound, m_Wait);
    m_Handle.resume();
}

void PromiseBase::Stop() {
    if (m_Wait)
        Abandon();
    else
        m_StopRequested = true;
}

void PromiseBase::Abandon() {
    if (WaitLink* wait = EndWait(*this, m_Bound, m_Wait)) Detach(*wait, OwnerWatch::IsStopping(*this));
    Ref<TaskCoreBase> core = std::move(m_Core);
    core->DetachFrame();
    TaskLives::Shared().End(*this);
    m_Handle.destroy();
    core->EndCanceled();
}

void PromiseBase::Finish() noexcept {
    Ref<TaskCoreBase> core = std::move(m_Core);
    core->DetachFrame();
    const bool canceled = m_StopRequested || m_Canceled;
    std::exception_ptr error = std::move(m_Error);
    TaskLives::Shared().End(*this);
    // The frame goes first, so that its parameters are released before anyone resumes.
    m_Handle.destroy();
    if (canceled)
        core->EndCanceled();
    else if (error)
        core->EndFaulted(std::move(error));
    else
        core->EndSucceeded();
}

}  // namespace Engine::detail
