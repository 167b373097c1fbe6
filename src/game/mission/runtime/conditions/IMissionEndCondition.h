#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Something that ends a mission when it holds. The mode asset lists conditions under the finish state they
/// bring, so one kind can win a mission and lose another. The map injects each, sets its listener, then calls
/// `Initialize`; it calls `Destroy` when the map goes, after clearing the listener.
class IMissionEndCondition : public Engine::Object {
public:
    using Listener = std::function<void(bool)>;

    static void Describe(Engine::Type<IMissionEndCondition>& type) { type.Name("Kelvo::IMissionEndCondition"); }

    virtual bool conditionHolds() const { return m_ConditionHolds; }
    Listener ConditionStateChanged;
    virtual void Initialize() {}
    virtual void Destroy() {}

protected:
    /// Stores the value, then tells the listener if there is one.
    void Report(bool holds) {
        m_ConditionHolds = holds;
        if (ConditionStateChanged) ConditionStateChanged(holds);
    }
    void SetHolds(bool holds) { m_ConditionHolds = holds; }

private:
    bool m_ConditionHolds = false;
};

}  // namespace Kelvo
