/*
 * Holds a timed event as plain values that own each other: event, modes, waves, then opponents and
 * reward entries. The bundles sit apart in one lookup on the event, and waves refer to them by id,
 * so several waves can share a bundle. The loadable parts can also be filled one by one through
 * importData, but only loading from the event gives modes and waves their positions.
 */
#pragma once

#include "data/content/ZVLoadableData.h"
#include "liveops/RewardBundle.h"

#include <unordered_map>

class RewardRecordData;

/// A timed event: its modes, their waves of opponents, and the reward bundles that the waves pay.
class DynamicEventData : public ZVLoadableData {
public:
    // Stands for a missing number as well as for a missing position, which keeps a configured 0
    // distinct from no value.
    static constexpr int NONE = -1;
    using BundleLookup = std::unordered_map<std::string, RewardBundle>;

    struct Image {
        std::string path;
        std::string frame;
    };

    /// Five parts that the game does not interpret.
    struct Opponent : ZVLoadableData {
        // Names its own class because a virtual call in a constructor would not reach an override
        // in a derived type anyway.
        explicit Opponent(const engine::Value& value) { Opponent::importData(value); }
        bool importData(const engine::Value& value) override;
        void wipeData() override;

        std::string text1;
        std::string text2;
        bool flag = false;
        std::string text4;
        std::string text5;
    };

    struct Wave : ZVLoadableData {
        struct RewardInfo {
            std::string id;
            // A share of 1: 0.25 is one chance in four.
            float weight = 0;
        };

        Wave() = default;
        Wave(int modeIndex, int waveIndex, const engine::Value& value);
        bool importData(const engine::Value& value) override;
        // Assigning a new Wave resets the positions too, and covers later fields through their
        // initializers.
        void wipeData() override { *this = Wave(); }

        /// Draws from the bundles of the player's event. With a record, a one-time bundle is won only once, and its
        /// chance then passes to the filler.
        RewardBundle getRandomReward(RewardRecordData* record = nullptr) const;

        // Both positions count from 0 and go into the record of won one-time bundles. Reordering
        // modes or waves in the content therefore changes which bundles count as won.
        int modeIndex = NONE;
        int waveIndex = NONE;
        // Without a configured name, a wave in an event gets its number counted from 1.
        std::string name;
        std::string chestText1;
        std::string chestText2;
        int softCurrencyUnlock = NONE;
        int hardCurrencyUnlock = NONE;
        std::vector<Opponent> opponents;
        std::vector<RewardInfo> rewards;
        std::string fillerRewardId;
        // The draw does not read this; there the filler takes what the other totals leave below 1.
        float fillerWeight = 0;

    private:
        bool read(const engine::ValueMap& map);
        void readRewards(const engine::ValueMap& map);
        std::string recordId(const std::string& bundleId) const;
    };

    struct Mode : ZVLoadableData {
        Mode(int index, const engine::Value& value);
        bool importData(const engine::Value& value) override;
        void wipeData() override;

        int index = NONE;
        std::string name;
        int requirement = NONE;
        Image displayImage;
        Image prizeImage;
        std::vector<Wave> waves;

    private:
        bool read(const engine::ValueMap& map);
    };

    bool importData(const engine::Value& value) override;
    void wipeData() override;

    std::string getName() const { return m_name; }
    std::string getBannerImagePath() const { return m_banner.path; }
    std::string getBannerImageFrame() const { return m_banner.frame; }
    std::string getTeaserFlavorText() const { return m_teaserFlavorText; }
    std::string getTeaserImagePath() const { return m_teaserImage.path; }
    std::string getTeaserImageFrame() const { return m_teaserImage.frame; }
    std::string getTeaserBackgroundPath() const { return m_teaserBackground.path; }
    std::string getTeaserBackgroundFrame() const { return m_teaserBackground.frame; }
    std::string getSkinPath() const { return m_skinPath; }
    // Returns a copy of the whole tree. Keep it in a variable before taking references or
    // iterators into it.
    std::vector<Mode> getModes() const { return m_modes; }
    BundleLookup getRewardBundleLookup() const { return m_bundles; }

private:
    void read(const engine::ValueMap& map);

    std::string m_name;
    Image m_banner;
    std::string m_teaserFlavorText;
    Image m_teaserImage;
    Image m_teaserBackground;
    std::string m_skinPath;
    std::vector<Mode> m_modes;
    BundleLookup m_bundles;
};
