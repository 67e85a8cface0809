#pragma once

#include "rurered/table/Records.h"
#include "rurered/table/TableDataArray.h"

#include <span>
#include <string_view>

namespace rurered {

class TableReader;

/// The records of a sound table file, and of the tables merged into it. An object is loaded once.
class SoundTable {
public:
    enum Error : int {
        None = 0,
        Empty = 1,
        CannotOpen = 2,
        BadRange = 3,
        BadMasters = 4,
        BadCategories = 5,
        BadLabels = 6,
        NoSuchMaster = 7,
        NoSuchCategory = 8,
        NoSuchLabel = 9,
        AlreadyLoaded = 10,
        NotLoaded = 11,
        BadStages = 12,
        BadLoops = 13,
    };

    static constexpr int MaxMasters = 32;
    static constexpr int MaxCategories = 64;
    static constexpr int MaxLabels = 8000;
    static constexpr int MaxStages = 8000;
    static constexpr int MaxLoopRegions = 300;

    virtual ~SoundTable() = default;

    int load(const char* path, int tableId);
    int loadData(const void* data, std::size_t length, int tableId);
    int setData(const void* data, std::size_t length, int tableId);
    void unload();
    /// Gives labels with the same file the same audio id: the index of the first of them.
    int setAudioId();

    /// -1 when the file has none.
    int getPortCount() const { return m_portCount; }
    std::span<_SoundMaster_> getMasters() { return m_masters; }
    std::span<_SoundCategory_> getCategories() { return m_categories; }
    std::span<_SoundLabel_> getLabels() { return m_labels; }
    std::span<_SoundStage_> getStages() { return m_stages; }

    const _SoundMaster_* getMaster(int index) { return m_loaded ? m_masters.at(index) : nullptr; }
    const _SoundCategory_* getCategory(int index) { return m_loaded ? m_categories.at(index) : nullptr; }
    const _SoundLabel_* getLabel(int index) { return m_loaded ? m_labels.at(index) : nullptr; }
    const _SoundStage_* getStage(int index) { return m_loaded ? m_stages.at(index) : nullptr; }
    const _SoundMaster_* getMaster(std::string_view name) { return m_masters.find(name); }
    const _SoundCategory_* getCategory(std::string_view name) { return m_categories.find(name); }
    const _SoundLabel_* getLabel(std::string_view name) { return m_labels.find(name); }
    int getMasterIndex(std::string_view name) const { return m_masters.indexOf(name); }
    int getCategoryIndex(std::string_view name) const { return m_categories.indexOf(name); }
    int getLabelIndex(std::string_view name) const { return m_labels.indexOf(name); }

    /// Copies the records first to count - 1 into the same places of out.
    int copyMaster(_SoundMaster_* out, int count, int first) const;
    int copyCategory(_SoundCategory_* out, int count, int first) const;
    int copyLabel(_SoundLabel_* out, int count, int first) const;

    /// Sets each record's index to the place it will have here, and answers how many of them are new.
    int joinMasterList(std::span<_SoundMaster_> masters) const;
    int joinCategoryList(std::span<_SoundCategory_> categories) const;
    /// Takes in the new ones among records that have been joined.
    void addMasterList(std::span<const _SoundMaster_> masters, int newCount);
    void addCategoryList(std::span<const _SoundCategory_> categories, int newCount);
    void addLabelList(std::span<const _SoundLabel_> labels);
    void addStageList(std::span<const _SoundStage_> stages, int labelOffset);

    /// Records are matched by name. Those without a match are ignored, except stages, which are appended.
    void updateMasterList(std::span<const _SoundMaster_> masters);
    void updateCategoryList(std::span<const _SoundCategory_> categories);
    void updateLabelList(std::span<const _SoundLabel_> labels);
    void updateStageList(std::span<const _SoundStage_> stages);
    void removeAddLabel(int baseTableId);

private:
    int setPlainData(TableReader& reader, int tableId);
    int setExtData(TableReader& reader, int tableId);
    int SetMasterInfo(TableReader& reader, int tableId);
    int SetCategoryInfo(TableReader& reader, int tableId);
    int SetLabelInfo(TableReader& reader, int tableId);
    int SetStageInfo(TableReader& reader, int tableId);
    int SetMultiLoopInfo(TableReader& reader);
    int readLabel(TableReader& reader, _SoundLabel_& label);
    void updateLabel(_SoundLabel_& label, const _SoundLabel_& update) const;

    bool m_loaded = false;
    int m_portCount = -1;
    TableDataArray<_SoundMaster_> m_masters;
    TableDataArray<_SoundCategory_> m_categories;
    TableDataArray<_SoundLabel_> m_labels;
    TableDataArray<_SoundStage_> m_stages;
};

} // namespace rurered
