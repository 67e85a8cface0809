/*
 * Keeps names in chained buckets chosen by the sum of their bytes, so names with the same letters
 * in another order share a bucket and are told apart by a full comparison.
 */
#include "rurered/table/AudioHashTable.h"

#include "rurered/Types.h"

#include <algorithm>

namespace rurered {
namespace {

constexpr int BucketsPerEntry = 2;

} // namespace

// At least one entry is planned for, since bucketOf() divides by the number of buckets.
AudioHashTable::AudioHashTable(int plannedEntries) : m_buckets(BucketsPerEntry * std::max(plannedEntries, 1)) {}

void AudioHashTable::setValue(std::string_view name, int value) {
    if (!findKey(name))
        m_buckets[bucketOf(name)].push_front({std::string(name), value});
}

int AudioHashTable::getValue(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->value : NoIndex;
}

bool AudioHashTable::findKey(std::string_view name) const {
    return find(name) != nullptr;
}

std::size_t AudioHashTable::bucketOf(std::string_view name) const {
    long sum = 0;
    for (const char byte : name)
        sum += static_cast<signed char>(byte);
    const auto count = static_cast<long>(m_buckets.size());
    // Bytes count as signed, so the sum can be negative, and so can its remainder. With 10
    // buckets, a sum of -3 gives -3, then 7, and the last step keeps 7.
    return (sum % count + count) % count;
}

const AudioHashTable::Entry* AudioHashTable::find(std::string_view name) const {
    for (const Entry& entry : m_buckets[bucketOf(name)]) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace rurered
