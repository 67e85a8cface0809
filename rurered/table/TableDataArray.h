#pragma once

#include "rurered/Types.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace rurered {

/// The named records of one kind in a sound table.
template <typename Record>
class TableDataArray {
public:
    /// Starts again with that many blank records.
    void init(int count) { m_records.assign(count, Record{}); }

    /// Grows to the count with blank records; refuses to shrink.
    bool resize(int count) {
        if (count < size())
            return false;
        m_records.resize(count);
        return true;
    }

    void append(Record record) { m_records.push_back(std::move(record)); }
    template <typename Predicate>
    void removeIf(Predicate predicate) {
        std::erase_if(m_records, predicate);
    }

    int indexOf(std::string_view name) const {
        const auto found = std::find_if(begin(), end(), [name](const Record& record) { return record.name == name; });
        return found == end() ? NoIndex : static_cast<int>(found - begin());
    }

    /// Null for an index out of range.
    Record* at(int index) { return isIndexOf(m_records, index) ? &m_records[index] : nullptr; }
    Record* find(std::string_view name) { return at(indexOf(name)); }

    int size() const { return static_cast<int>(m_records.size()); }
    Record& operator[](int index) { return m_records[index]; }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    std::vector<Record> m_records;
};

} // namespace rurered
