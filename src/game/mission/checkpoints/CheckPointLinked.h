#pragma once
#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

/// Holds its mover until another route has moved past the checkpoint it is linked to.
class CheckPointLinked : public CheckPointBase {
public:
    static void Describe(Engine::Type<CheckPointLinked>& type) {
        type.Name("Kelvo::CheckPointLinked").Base<CheckPointBase>().Field("link", &CheckPointLinked::link);
    }

    /// A checkpoint of another list.
    Engine::Ref<CheckPointBase> link;

protected:
    void OnTriggered() override;
    void Update() override;

private:
    /// The other route is past the link: it has activated a later checkpoint, or has finished. One that has not
    /// started yet still holds.
    bool LinkPassed() const;
};

}  // namespace Kelvo
