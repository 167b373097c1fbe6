/*
 * Joins the ends of several tasks into one result task. `Listen` attaches a listener to each
 * unfinished task, and `OnMemberEnded` counts the ends down, setting only the result that fits the
 * mode.
 */
#include "engine/tasks/WhenAll.h"

namespace Engine::detail {

Ref<TaskGroup> TaskGroup::Listen(std::vector<Ref<TaskCoreBase>> tasks, Mode mode) {
    Ref<TaskGroup> group = New<TaskGroup>();
    group->m_Mode = mode;
    group->m_All = New<TaskCore<void>>();
    group->m_Any = New<TaskCore<size_t>>();
    group->m_Tasks = std::move(tasks);
    // Sized once, since the tasks are given references to these elements.
    group->m_Members.resize(group->m_Tasks.size());
    // The full count stands before the loop, so tasks that have already ended cannot close the
    // group early.
    group->m_Remaining = group->m_Tasks.size();
    group->m_Self = group;
    for (size_t i = 0; i < group->m_Tasks.size(); ++i) {
        Member& member = group->m_Members[i];
        member.group = group.get();
        member.index = i;
        if (group->m_Tasks[i]->IsDone())
            group->OnMemberEnded(i);
        else
            group->m_Tasks[i]->Listen(member);
    }
    if (group->m_Tasks.empty()) {
        if (mode == Mode::All) group->m_All->SetResult();
        group->m_Self.Reset();
    }
    return group;
}

void TaskGroup::OnMemberEnded(size_t index) {
    // Resetting `m_Self` below may release the last other reference while this method still runs.
    Ref<TaskGroup> keep = m_Self;
    const TaskCoreBase& task = *m_Tasks[index];
    if (task.status() == TaskStatus::Faulted && !m_HasFault) {
        m_HasFault = true;
        m_FirstFault = index;
    }
    if (m_Mode == Mode::Any && !m_Any->IsDone()) m_Any->SetResult(index);
    if (--m_Remaining > 0) return;
    if (m_Mode == Mode::All) EndAll();
    m_Self.Reset();
}

void TaskGroup::EndAll() {
    if (m_HasFault) {
        // The fault passes on to the joined task, which now carries it. A fault outranks a cancel,
        // whichever came first.
        m_Tasks[m_FirstFault]->MarkObserved();
        m_All->EndFaulted(m_Tasks[m_FirstFault]->error());
        return;
    }
    for (const Ref<TaskCoreBase>& task : m_Tasks)
        if (task->status() == TaskStatus::Canceled) {
            m_All->EndCanceled();
            return;
        }
    m_All->SetResult();
}

}  // namespace Engine::detail
