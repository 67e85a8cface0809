/*
 * Parses the two layouts of a sound table into records. setData() looks at the first tag and
 * chooses: a plain table has its sections in a fixed order, while a chunked one puts a tag before
 * each section. Both share the same section readers, which check counts and required fields and
 * stop at the first error. Records refer to each other by name in the data and by index in memory,
 * so masters must be read before categories, categories before labels, and labels before loop
 * regions.
 */
#include "rurered/table/SoundTable.h"
#include "rurered/table/TableReader.h"

namespace rurered {
namespace {

constexpr std::string_view VersionTag = "ver ";
constexpr std::string_view MasterTag = "mstr";
constexpr std::string_view CategoryTag = "ctgr";
constexpr std::string_view LabelTag = "lbl ";
constexpr std::string_view StageTag = "stg ";
constexpr std::string_view LoopTag = "loop";

bool isCount(int count, int most) {
    return count >= 1 && count <= most;
}

/// False also for a value that is not a number.
bool isVolume(float volume) {
    return volume >= 0.0f;
}

/// Empty when the string is invalid.
std::string readText(TableReader& reader) {
    return reader.getString().value_or("");
}

// The reads follow the layout of the data. Moving, adding or dropping one shifts every field after
// it.
void readPlayRules(TableReader& reader, _SoundLabel_& label) {
    label.loopStart = reader.getInt();
    label.loopEnd = reader.getInt();
    label.fadeInTime = std::max(reader.getInt(), 0);
    label.fadeOutTime = std::max(reader.getInt(), 0);
    // One value from the table fills both fields, so the current pan starts out at the table's
    // pan; the pitch below works the same way.
    label.currentPan = label.pan = reader.getFloat();
    label.currentPitch = label.pitch = reader.getInt();
    label.limitRule = reader.getInt();
    label.reserve = reader.getInt() != 0;
    label.maxPlaybacks = reader.getInt();
}

void readDuckingAndPauseRules(TableReader& reader, _SoundLabel_& label) {
    label.duckingDelay = reader.getInt();
    label.duckingFadeTime = reader.getInt();
    label.duckingReleaseTime = reader.getInt();
    label.duckedLevel = reader.getFloat();
    // Only a positive value switches this on, whereas reserve above takes any value but 0: -1 sets
    // reserve but not resume.
    label.resume = reader.getInt() > 0;
    label.resumeFadeInTime = reader.getInt();
    label.pauseFadeTime = reader.getInt();
    label.unpauseFadeTime = reader.getInt();
}

} // namespace

int SoundTable::setData(const void* data, std::size_t length, int tableId) {
    TableReader reader({static_cast<const std::byte*>(data), length});
    // Looks at the tag through a copy of the reader, so the chosen parser still starts at the
    // first byte.
    const bool chunked = TableReader(reader).getChunk() == VersionTag;
    if (const int error = chunked ? setExtData(reader, tableId) : setPlainData(reader, tableId))
        return error;
    setAudioId();
    m_loaded = true;
    return None;
}

int SoundTable::setPlainData(TableReader& reader, int tableId) {
    m_portCount = reader.getInt();
    // The order is that of the data, and each section looks up names from the one before it.
    for (const auto section : {&SoundTable::SetMasterInfo, &SoundTable::SetCategoryInfo, &SoundTable::SetLabelInfo}) {
        if (const int error = (this->*section)(reader, tableId))
            return error;
    }
    // The table counts as loaded even when its stages are damaged.
    m_loaded = true;
    // Stages are optional here: a table that ends after its labels is complete.
    return reader.isAtEnd() ? None : SetStageInfo(reader, tableId);
}

int SoundTable::setExtData(TableReader& reader, int tableId) {
    int error = None;
    while (error == None && !reader.isAtEnd()) {
        const std::string tag = reader.getChunk();
        if (tag == VersionTag) {
            // The chunk after the version tag is read only to step over it; the port count comes
            // next.
            reader.getChunk();
            m_portCount = reader.getInt();
        } else if (tag == MasterTag) {
            error = SetMasterInfo(reader, tableId);
        } else if (tag == CategoryTag) {
            error = SetCategoryInfo(reader, tableId);
        } else if (tag == LabelTag) {
            error = SetLabelInfo(reader, tableId);
        } else if (tag == StageTag) {
            error = SetStageInfo(reader, tableId);
        } else if (tag == LoopTag) {
            // An unknown tag matches no branch and is no error; reading goes on right behind it.
            error = SetMultiLoopInfo(reader);
        }
    }
    return error;
}

int SoundTable::SetMasterInfo(TableReader& reader, int tableId) {
    // A repeated section may not be shorter than the first, since records already read refer to it by index.
    const int count = reader.getInt();
    if (!isCount(count, MaxMasters) || count < m_masters.size())
        return BadMasters;
    m_masters.init(count);
    for (int i = 0; i < count; ++i) {
        _SoundMaster_& master = m_masters[i];
        master.index = i;
        master.tableId = tableId;
        master.name = readText(reader);
        master.volume = master.tableVolume = reader.getFloat();
        // An invalid string reads as empty, so this check refuses both a missing and a damaged
        // name.
        if (master.name.empty() || !isVolume(master.volume))
            return BadMasters;
    }
    return None;
}

int SoundTable::SetCategoryInfo(TableReader& reader, int tableId) {
    const int count = reader.getInt();
    if (!isCount(count, MaxCategories) || count < m_categories.size())
        return BadCategories;
    m_categories.init(count);
    for (int i = 0; i < count; ++i) {
        _SoundCategory_& category = m_categories[i];
        category.index = i;
        category.tableId = tableId;
        category.name = readText(reader);
        category.maxPlaybacks = reader.getInt();
        category.volume = category.tableVolume = reader.getFloat();
        category.priority = reader.getInt();
        const std::string master = readText(reader);
        if (category.name.empty() || master.empty() || category.maxPlaybacks < 0 || !isVolume(category.volume))
            return BadCategories;
        // The data names the master, and the index found here is what the category keeps. A name
        // that no master has fails the whole table.
        category.masterIndex = getMasterIndex(master);
        if (category.masterIndex == NoIndex)
            return NoSuchMaster;
    }
    return None;
}

int SoundTable::SetLabelInfo(TableReader& reader, int tableId) {
    const int count = reader.getInt();
    if (!isCount(count, MaxLabels))
        return BadLabels;
    m_labels.init(count);
    for (_SoundLabel_& label : m_labels) {
        label.tableId = tableId;
        if (const int error = readLabel(reader, label))
            return error;
    }
    return None;
}

int SoundTable::readLabel(TableReader& reader, _SoundLabel_& label) {
    label.name = readText(reader);
    label.file = readText(reader);
    label.loadType = reader.getInt();
    label.volume = label.tableVolume = reader.getFloat();
    const std::string category = readText(reader);
    // These fields are required, so they are checked before the category is looked up and before
    // the optional rest is read.
    if (label.name.empty() || label.file.empty() || category.empty() || label.loadType < 0 || !isVolume(label.volume))
        return BadLabels;
    label.categoryIndex = getCategoryIndex(category);
    if (label.categoryIndex == NoIndex)
        return NoSuchCategory;

    label.group = readText(reader);
    label.priority = reader.getInt();
    readPlayRules(reader, label);
    // A label without a limit of its own takes that of its category: 0 in a category that allows 4
    // becomes 4. This needs the category index found above.
    if (label.maxPlaybacks <= 0)
        label.maxPlaybacks = m_categories[label.categoryIndex].maxPlaybacks;
    // Unlike the label's own category, this one is optional: a name that matches nothing leaves
    // NoIndex and is no error.
    label.duckingCategoryIndex = getCategoryIndex(readText(reader));
    readDuckingAndPauseRules(reader, label);
    // Running out of data is checked once for the whole label, not after each field.
    return reader.hasRunOut() || label.priority < 0 ? BadLabels : None;
}

int SoundTable::SetStageInfo(TableReader& reader, int tableId) {
    const int count = reader.getInt();
    if (reader.hasRunOut())
        return BadStages;
    // A count of 0 or above MaxStages means that no stages are read, and the table is still good.
    // Only data that ends too soon, or a stage without a name, is an error.
    if (!isCount(count, MaxStages))
        return None;
    m_stages.init(count);
    for (_SoundStage_& stage : m_stages) {
        stage.tableId = tableId;
        stage.name = readText(reader);
        const int labelCount = reader.getInt();
        // A count outside 1 to MaxLabels gives a stage without labels. The limit also bounds the
        // memory that a damaged count can ask for.
        stage.labels.resize(isCount(labelCount, MaxLabels) ? labelCount : 0);
        for (int& label : stage.labels)
            label = reader.getInt();
        if (stage.name.empty() || reader.hasRunOut())
            return BadStages;
    }
    return None;
}

int SoundTable::SetMultiLoopInfo(TableReader& reader) {
    const int count = reader.getInt();
    if (!isCount(count, MaxLabels))
        return None;
    for (int i = 0; i < count; ++i) {
        // Each entry names its label by index, so the labels must have been read by now; an index
        // without a label is an error.
        _SoundLabel_* const label = m_labels.at(reader.getInt());
        const int regionCount = reader.getInt();
        if (!label || !isCount(regionCount, MaxLoopRegions))
            return BadLoops;
        // A second entry for the same label replaces the regions of the first.
        label->loops.resize(regionCount);
        for (LoopRegion& region : label->loops) {
            // Only the start is raised to 0. The end keeps its sign, because a negative one stands
            // for the end of the file.
            region.start = std::max(reader.getInt(), 0);
            region.end = reader.getInt();
        }
        if (reader.hasRunOut())
            return BadLoops;
    }
    return None;
}

} // namespace rurered
