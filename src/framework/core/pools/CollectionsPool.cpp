/*
 * Holds the three stores behind the shared scratch collections, each built on first use.
 */
#include "framework/core/pools/CollectionsPool.h"

namespace Tarnwick::Core {

CollectionsPool::Store& CollectionsPool::Lists() {
    static Store store;
    return store;
}
CollectionsPool::Store& CollectionsPool::Arrays() {
    static Store store;
    return store;
}
CollectionsPool::Store& CollectionsPool::Dictionaries() {
    static Store store;
    return store;
}

// The stores own the collections, so references handed out earlier dangle after this.
void CollectionsPool::Clear() {
    Lists().clear();
    Arrays().clear();
    Dictionaries().clear();
}

}  // namespace Tarnwick::Core
