#include "engine/core/Ref.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& autoreleasePool() {
    static auto& pool = *new std::vector<const Ref*>;
    return pool;
}

} // namespace

void Ref::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    // A destructor may briefly hold its own object; that must not destroy it a second time.
    m_references.store(std::numeric_limits<int>::max() / 2, std::memory_order_relaxed);
    m_life.reset();
    delete this;
}

void Ref::autorelease() const {
    autoreleasePool().push_back(this);
}

std::weak_ptr<const void> Ref::lifeToken() const {
    if (!m_life) {
        m_life = std::make_shared<char>();
    }
    return m_life;
}

void drainAutoreleasePool() {
    // Destructors may add to the pool, so it is walked by index.
    auto& pool = autoreleasePool();
    for (std::size_t index = 0; index < pool.size(); ++index) {
        pool[index]->release();
    }
    pool.clear();
}

} // namespace engine
