#include "engine/tasks/DisposableBag.h"

namespace Engine {

void DisposableBag::Add(Disposable disposable) {
    if (m_Disposed) {
        disposable.Dispose();
        return;
    }
    m_Items.push_back(std::move(disposable));
}

void DisposableBag::Clear() {
    // Disposing may add to the bag; what is added meanwhile stays for the next clear.
    auto items = std::move(m_Items);
    m_Items.clear();
    for (Disposable& item : items) item.Dispose();
}

void DisposableBag::Dispose() {
    m_Disposed = true;
    Clear();
}

}  // namespace Engine
