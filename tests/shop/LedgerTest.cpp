/*
 * Checks that gem changes reach the server's ledger once and in order, and that a transaction is
 * read correctly from JSON. Two sessions share one data folder: the first goes offline with
 * changes still unsent, and the second delivers them. The server's side is read straight from its
 * SQLite file, the device's side through the app's transaction data.
 */
#include "tests/shop/Shopper.h"

#include "engine/io/JsonDictionary.h"
#include "shop/CurrencyTransactionData.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

using Change = std::tuple<std::string, int, int, int>;

/// Kind, amount and the balances before and after, in the order of the purchases.
std::vector<Change> serverLedger(const drive::Session& game) {
    SQLite::Database database(game.dataFolder() + "server/server.db");
    SQLite::Statement rows(database, "SELECT entry FROM ledger ORDER BY transaction_id");
    std::vector<Change> changes;
    while (rows.executeStep()) {
        engine::JsonDictionary entry;
        entry.parse(rows.getColumn(0).getString());
        changes.emplace_back(entry.getString("transactionType"), entry.getInt("amount"), entry.getInt("prevBalance"),
                             entry.getInt("newBalance"));
    }
    return changes;
}

// An entry leaves the device's ledger once the server has confirmed it, so a highest timestamp of
// 0 means that nothing is left to send.
bool deviceLedgerIsEmpty() {
    return ZVApp::currencyTransactionData()->getMaxTimestamp() == 0;
}

TEST(Ledger, TheServerLearnsEveryGemChangeOnceDespiteAnOutageAndARestart) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](drive::Session& game) {
        const Shopper shopper(game);
        setPurse(100, 100);
        drive::showPopup(game, Popup::Type::BuyGems);
        shopper.tapPack(shop().getHcList().front());
        shopper.payInStore();
        // The first purchase has to be confirmed before the connection goes, or it would be among
        // the unsent entries too.
        game.until(deviceLedgerIsEmpty, "the server to confirm the purchase");

        // All in one millisecond. Coins leave no entry.
        game.run("offline");
        shop().purchaseHardCurrencySpell("Heal", 3);
        shop().purchaseSoftCurrencySpell("Heal", 30);
        shop().startDynamicPriceItemPurchaseFlow("Entry", ItemType::floorEntry, PaymentType::hardCurrency, {}, 7);
        // Leaves time for an attempt to send. The changes must still be on the device and the
        // server must still know only the pack.
        game.wait(2);
        EXPECT_FALSE(deviceLedgerIsEmpty());
        EXPECT_EQ(serverLedger(game).size(), 1u);
    });
    playOnce(options, [](drive::Session& game) {
        game.until(deviceLedgerIsEmpty, "the server to confirm the rest");
        const int pack = shop().getHcList().front().amount;
        // Each balance continues from the one before. With a pack of 50 gems they run 100, 150,
        // 147, 140. Neither the spell bought with coins nor the gems that filled the purse appear.
        EXPECT_THAT(serverLedger(game), testing::ElementsAre(Change{"purchased", pack, 100, 100 + pack},
                                                             Change{"consumed", 3, 100 + pack, 97 + pack},
                                                             Change{"consumed", 7, 97 + pack, 90 + pack}));
        EXPECT_EQ(gems(), 90 + pack);
    });
}

TEST(Ledger, ReadsTheKindFromTheWordOrElseFromTheWrappingCall) {
    // A known word, a word that is not known, and no word at all. In the last case the name of the
    // call gives the kind, and the amount is found inside its arguments.
    const std::pair<const char*, CurrencyTransactionType> cases[] = {
        {R"({"transactionType": "refund", "amount": 4})", CurrencyTransactionType::refund},
        {R"({"transactionType": "stolen", "amount": 4})", CurrencyTransactionType::unknown},
        {R"({"api": "CurrencyTransaction.earnedCurrency", "args": {"amount": 4}})", CurrencyTransactionType::earned},
    };
    for (const auto& [text, kind] : cases) {
        engine::JsonDictionary entry;
        entry.parse(text);
        const CurrencyTransactionItem item = CurrencyTransactionData::getCurrencyTransactionItemFromDictionary(entry);
        EXPECT_EQ(item.transactionType, kind) << text;
        EXPECT_EQ(item.amount, 4) << text;
    }
}

} // namespace
