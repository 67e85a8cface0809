/*
 * Holds its own copies of a table's path, bytes, root folder and hooks for later use on another
 * thread. The pointers that getInfo gives out last only while this object exists and is neither
 * moved nor assigned to.
 */
#pragma once

#include "rurered/Types.h"

#include <optional>
#include <string>

namespace rurered {

/// A caller's table, copied so that it lasts until the sound thread takes it.
class PendingTable {
public:
    PendingTable(const _stRUReredTableInfo_& info, const _stRUReredCallbackStruct_* callbacks, int requestId = 0)
        : m_tableId(info.tableId), m_requestId(requestId), m_rootFolder(info.rootFolder ? info.rootFolder : ""),
          m_callbacks(callbacks ? *callbacks : _stRUReredCallbackStruct_{}) {
        if (info.path)
            m_path = info.path;
        // The string takes exactly info.size bytes, zeros included, so binary data survives.
        if (info.data)
            m_data.emplace(static_cast<const char*>(info.data), info.size);
    }

    /// Points into this object.
    _stRUReredTableInfo_ getInfo() const {
        return {m_tableId, m_path ? m_path->c_str() : nullptr, m_data ? m_data->data() : nullptr,
                m_data ? m_data->size() : 0, m_rootFolder.c_str()};
    }
    // Not null even when the caller gave no callbacks: the hooks inside are null then.
    const _stRUReredCallbackStruct_* getCallbacks() const { return &m_callbacks; }
    int getRequestId() const { return m_requestId; }

private:
    int m_tableId;
    int m_requestId;
    // An empty optional keeps a null path apart from an empty one.
    std::optional<std::string> m_path;
    std::optional<std::string> m_data;
    std::string m_rootFolder;
    _stRUReredCallbackStruct_ m_callbacks;
};

} // namespace rurered
