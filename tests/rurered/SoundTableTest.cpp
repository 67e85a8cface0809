/*
 * Writes sound tables as byte strings, loads them into a SoundTable and checks either the records
 * that come out or the code that loading returns. The load overload that takes a table leaves it
 * to be queried afterwards; the other throws its table away, for cases where only the code
 * matters. A code of 0 means that the table was accepted.
 */
#include "rurered/table/SoundTable.h"
#include "tests/rurered/TableBytes.h"

#include <gtest/gtest.h>

namespace {

using rurered::SoundTable;

// Labels a and c share file x. Label a leaves maxPlaybacks at 0, so it gets the 2 of "effects",
// while b keeps its own 7. The fade of -5 loads as 0.
const std::vector<TestLabel> Labels{{.name = "a", .file = "x", .fadeIn = -5, .ducks = "music"},
                                    {.name = "b", .file = "y", .group = "g", .maxPlaybacks = 7, .ducks = "nowhere"},
                                    {.name = "c", .file = "x"}};

int load(SoundTable& table, const std::string& bytes) {
    return table.loadData(bytes.data(), bytes.size(), 0);
}

int load(const std::string& bytes) {
    SoundTable table;
    return load(table, bytes);
}

TEST(SoundTableTest, BothLayoutsGiveTheSameRecords) {
    // The extra fields add one stage, "s", with two labels, 2 and 0. Only the chunked layout puts
    // a tag before it.
    for (const TableBytes& file : {TableBytes::plain(Labels).put(1, "s", 2, 2, 0),
                                   TableBytes::chunked(Labels).tag("stg ").put(1, "s", 2, 2, 0)}) {
        SoundTable table;
        ASSERT_EQ(load(table, file.bytes), 0);
        EXPECT_EQ(table.getPortCount(), 8);
        EXPECT_EQ(table.getCategory("effects")->masterIndex, table.getMasterIndex("SE"));
        const auto labels = table.getLabels();
        EXPECT_EQ(labels[0].maxPlaybacks, 2) << "the category's";
        EXPECT_EQ(labels[1].maxPlaybacks, 7);
        EXPECT_EQ(labels[0].fadeInTime, 0);
        EXPECT_EQ(labels[0].duckingCategoryIndex, 0);
        EXPECT_EQ(labels[1].duckingCategoryIndex, -1);
        EXPECT_EQ(labels[2].audioId, 0);
        EXPECT_TRUE(labels[0].sharedFile);
        EXPECT_FALSE(labels[1].sharedFile);
        EXPECT_EQ(table.getStage(0)->labels, (std::vector{2, 0}));
        EXPECT_EQ(load(table, file.bytes), SoundTable::AlreadyLoaded);
    }
}

TEST(SoundTableTest, EachFaultHasItsCode) {
    // Stage "s", for example, promises two labels but holds one, which gives 12, while a stage
    // count of 9000 with no stages behind it still loads.
    const std::pair<TableBytes, int> cases[] = {
        {TableBytes().tag("ab"), 4},
        {TableBytes().put(8, 33), 4},
        {TableBytes().put(8, 1, "m", -1.0f), 4},
        {TableBytes().put(8).masters().put(1, "c", -1, 1.0f, 0, "SE"), 5},
        {TableBytes().put(8).masters().put(1, "c", 1, 1.0f, 0, "other"), 7},
        {TableBytes::plain({{.name = std::string(513, 'n'), .file = "x"}}), 6},
        {TableBytes::plain({{.name = "a", .file = "x", .priority = -1}}), 6},
        {TableBytes::plain({{.name = "a", .file = "x", .category = "other"}}), 8},
        {TableBytes::plain(Labels).put(9000), 0},
        {TableBytes::plain(Labels).put(1, "s", 2, 0), 12},
        {TableBytes::chunked(Labels).tag("loop").put(1, 3, 1, 0, 10), 13},
        {TableBytes::chunked(Labels).tag("loop").put(1, 0, 301), 13},
    };
    for (const auto& each : cases)
        EXPECT_EQ(load(each.first.bytes), each.second) << "case " << &each - cases;
}

TEST(SoundTableTest, ATableCutBeforeItsLastFieldIsRefused) {
    const std::string whole = TableBytes::plain(Labels).bytes;
    for (std::size_t length = 0; length <= whole.size() - 4; ++length) {
        // Inside the last few numbers a cut field reads as its default instead.
        const bool inTrailingNumbers = length > whole.size() - 4 * 25;
        const int error = load(whole.substr(0, length));
        EXPECT_TRUE(error != 0 || inTrailingNumbers) << length;
    }
    // The loop lets cuts within the last 100 bytes pass either way, so the loss of exactly the
    // last number is pinned here.
    EXPECT_EQ(load(whole.substr(0, whole.size() - 4)), SoundTable::BadLabels);
}

} // namespace
