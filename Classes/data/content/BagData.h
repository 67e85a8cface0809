#pragma once

#include "data/content/ItemData.h"

/// A bag of chips. Its capacity is its owner's maximum health.
class BagData : public ItemData {
public:
    bool importData(const engine::Value& value) override;
    void unload() override;
    void revert() override;
    std::unique_ptr<ItemData> clone() const override;

    int getCapacity() const { return m_current.capacity; }
    /// Lasts until revert().
    void setCapacity(int capacity) { m_current.capacity = capacity; }
    int getLevel() const { return m_current.level; }

private:
    struct Values {
        int capacity = 0;
        int level = 1;
    };

    Values m_current;
    Values m_permanent;
};
