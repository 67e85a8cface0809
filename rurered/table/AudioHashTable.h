#pragma once

#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

namespace rurered {

/// Maps names to indexes.
class AudioHashTable {
public:
    explicit AudioHashTable(int plannedEntries);
    virtual ~AudioHashTable() = default;

    /// A name that is already there keeps its first value.
    void setValue(std::string_view name, int value);
    /// -1 when the name is absent.
    int getValue(std::string_view name) const;
    bool findKey(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        int value;
    };

    std::size_t bucketOf(std::string_view name) const;
    const Entry* find(std::string_view name) const;

    std::vector<std::forward_list<Entry>> m_buckets;
};

} // namespace rurered
