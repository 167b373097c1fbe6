#pragma once
#include <vector>

#include "engine/tasks/Disposable.h"

namespace Engine {

/// Holds an owner's subscriptions so that they end together. `Clear` ends them and keeps the bag usable;
/// `Dispose` ends them and also ends at once whatever is added later.
class DisposableBag {
public:
    DisposableBag() = default;
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;
    ~DisposableBag() { Dispose(); }

    void Add(Disposable disposable);
    void Clear();
    void Dispose();
    bool IsDisposed() const noexcept { return m_Disposed; }
    size_t Count() const noexcept { return m_Items.size(); }

private:
    std::vector<Disposable> m_Items;
    bool m_Disposed = false;
};

}  // namespace Engine
