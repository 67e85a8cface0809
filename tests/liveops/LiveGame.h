/*
 * Runs the game as a guest for the live-operations tests and gives them the moves and readings
 * they share. Construction boots the session, so a test body starts with the managers already
 * reachable through ZVApp. promote() hands a configuration straight to the popup manager,
 * comeBackAfter() stages a return that can set it off, and open() followed by result() shows one
 * popup and fetches its answer. events() and ledger() read the files in the data folder, so they
 * prove what was written out and not what is held in memory.
 */
#pragma once

#include "data/PlayerData.h"
#include "drive/Session.h"
#include "engine/io/JsonDictionary.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Clock.h"
#include "system/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline constexpr int DAY = 24 * 60 * 60;

/// A guest on the world map whom no promotion has greeted yet.
class LiveGame : public testing::Test {
protected:
    using Kind = TriggeredPopupType;
    using Texts = std::vector<std::string>;

    LiveGame() {
        m_game.boot();
        m_game.wait(2);
    }

    static PlayerData& player() { return *ZVApp::playerData(); }
    static LayerManager& screens() { return *ZVApp::layerManager(); }
    static TriggeredPopupManager& promotions() { return *ZVApp::getTriggeredPopupManager(); }
    static int coins() { return player().getActualSoftCurrency(); }
    static int gems() { return player().getActualHardCurrency(); }

    /// Has these, and nothing else, greet a player who returns to the world map.
    static void promote(const std::vector<TriggeredPopupItem>& items) {
        // A placement names its popups by the number of their type, written as text.
        engine::ValueVector kinds;
        for (const TriggeredPopupItem& item : items)
            kinds.emplace_back(std::to_string(static_cast<int>(item.type)));
        // The configuration counts as downloaded now with a delay of 100 days, far beyond the day
        // or two that tests skip after it.
        promotions().refreshDataFromRemote({.updateDelay = 100 * DAY,
                                            .placements = {{"C", kinds}},
                                            .popupItems = items,
                                            .lastDownloadTime = static_cast<int>(sys::Clock::unixSeconds())},
                                           ServerAPI::Error::None, false);
    }

    void comeBackAfter(double seconds) {
        // The time has to pass between the two calls, so that the game finds it gone on its
        // return.
        m_game.background();
        m_game.skip(seconds);
        m_game.foreground();
        m_game.wait(1);
    }

    void open(Popup::Type type, const engine::Value& attribute = {}) {
        // Forgets the previous answer, or result() would return it at once.
        m_result.reset();
        screens().showPopupNotification(
            type, [this](int result) { m_result = result; }, attribute);
        m_game.wait(1);
    }

    /// Of the popup last opened.
    int result() {
        m_game.until([this] { return m_result.has_value(); }, "the popup to close", 3);
        return *m_result;
    }

    bool isIdle() {
        m_game.wait(1);
        // Both are asked because a sequence can be running while no popup is on the screen.
        return !screens().isShowingPopup() && !promotions().getIsInTriggeredPopupFlow();
    }

    /// "name|level|value|st1|st2|st3|data" of each event in the analytics file whose name holds that text.
    Texts events(const std::string& part) {
        m_game.wait(2);
        Texts found;
        const std::string file = sys::Files::read(m_game.dataFolder() + "analytics.jsonl").value_or("");
        for (const std::string& line : Utils::stripComponents(file, '\n')) {
            const engine::JsonDictionary event = parsed(line);
            std::string text = event.getString("name");
            // The text may stand anywhere in the name: "Invite" also finds
            // "Energy_FB_InviteFriendsSuccess".
            if (text.find(part) == std::string::npos)
                continue;
            for (const char* field : {"level", "value", "st1", "st2", "st3", "data"})
                text += '|' + event.getString(field);
            found.push_back(text);
        }
        return found;
    }

    /// "type source amount" of each ledger entry that the server has not confirmed yet.
    Texts ledger() {
        Texts entries;
        const std::string path = m_game.dataFolder() + "currency_transaction_data.plist";
        // Each value of the map is itself a JSON text. The ids are dropped, so tests recognise an
        // entry by its source.
        for (const auto& [id, text] : ZVCrypto().loadEncryptedValueMapFromFile(path)) {
            const engine::ValueMap entry = parsed(text.asString()).getEntries();
            entries.push_back(entry.getString("transactionType") + ' ' + entry.getString("source") + ' ' +
                              entry.getString("amount"));
        }
        return entries;
    }

    drive::Session m_game{{.profile = drive::Profile::Middle}};

private:
    static engine::JsonDictionary parsed(const std::string& text) {
        engine::JsonDictionary json;
        json.parse(text);
        return json;
    }

    // Empty from open() until the popup's callback runs, which keeps "no answer yet" apart from
    // every number.
    std::optional<int> m_result;
};
