/*
 * Hands items from pushing threads to a popping one, which sleeps while the queue is empty.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

/// A first-in, first-out queue between threads.
template <class T>
class SynchronizedQueue {
public:
    void push(T item) {
        {
            const std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(item));
        }
        m_itemAdded.notify_one();
    }

    /// Blocks until there is an item.
    T pop() {
        std::unique_lock lock(m_mutex);
        // The predicate is tested again after each wake-up, so a spurious one cannot reach front()
        // on an empty deque.
        m_itemAdded.wait(lock, [this] { return !m_items.empty(); });
        T item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

private:
    std::deque<T> m_items;
    std::mutex m_mutex;
    std::condition_variable m_itemAdded;
};
