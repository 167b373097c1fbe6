#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Kelvo {

/// Counts the day's claimed tasks; each claim adds one to it.
class DailyTaskMain : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskMain>& type) { type.Name("Kelvo::DailyTaskMain").Base<DailyTask>(); }
    std::string taskName() const override { return "main"; }
    std::string text() const override { return TargetText("ID_DailyTaskMain", "ID_DailyTaskMain"); }
};

}  // namespace Kelvo
