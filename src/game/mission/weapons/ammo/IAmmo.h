#pragma once

namespace Kelvo {

/// Marks anything a weapon can fire; weapons report kills under it.
class IAmmo {
public:
    virtual ~IAmmo() = default;
    virtual bool hasVisibleShell() const = 0;
    virtual void hasVisibleShell(bool value) = 0;
};

}  // namespace Kelvo
