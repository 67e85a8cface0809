#pragma once

#include "engine/io/FileUtils.h"
#include "system/Files.h"
#include "system/Report.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A test whose asset root is an empty folder, and which records the content that was asked for in vain.
class ContentFolder : public testing::Test {
protected:
    ContentFolder() {
        engine::FileUtils::getInstance()->setAssetRoot(root());
        sys::Report::setMissingListener([this](auto, std::string_view name) { m_misses.emplace_back(name); });
    }
    ~ContentFolder() override { sys::Report::setMissingListener({}); }

    const std::string& root() const { return m_folder.path(); }

    /// Writes a file and gives its full path.
    std::string put(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = root() + name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(sys::Files::write(path, bytes));
        return path;
    }

    std::vector<std::string> m_misses;

private:
    TemporaryFolder m_folder;
};
