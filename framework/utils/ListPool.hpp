#pragma once

#include <memory>
#include <vector>

#include "framework/utils/ObjectPool.hpp"

namespace GameLib::Utils {

// Reusable lists of T, one pool per element type. A released list is emptied before it is
// kept, so Get always hands out an empty list, new or reused. One thread at a time.
template <class T>
class ListPool final {
public:
    using List = std::vector<T>;

    ListPool() = delete;

    static std::shared_ptr<List> Get() { return s_ListPool().Get(); }
    static void Release(const std::shared_ptr<List>& toRelease) { s_ListPool().Release(toRelease); }

private:
    // Made on first use, so pools of lists work from static initialisers of other files too.
    static ObjectPool<List>& s_ListPool() {
        static ObjectPool<List> pool({}, [](List& list) { list.clear(); });
        return pool;
    }
};

}  // namespace GameLib::Utils
