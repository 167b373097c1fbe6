#pragma once

namespace Kelvo {

/// A dialog that closing the unimportant dialogs leaves up while it says so: an error while its request waits for
/// the answer (closing it would leave that request, and the ones behind it, waiting).
class IKeptOpenDialog {
public:
    virtual ~IKeptOpenDialog() = default;
    virtual bool keepsOpen() const = 0;
};

}  // namespace Kelvo
