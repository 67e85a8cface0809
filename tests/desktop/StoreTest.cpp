/*
 * Plays the billing side of the Java bridge against a two-product catalogue and checks what comes
 * back to the game. The fixture writes that catalogue into the session's data folder and registers
 * the native that gathers transactions. Tests then call methods on ACTIVITY, and the answers reach
 * natives registered beforehand, so a test steps the session or waits before it looks. A request
 * that sold nothing adds an empty id.
 */
#include "tests/desktop/EmptyStage.h"

#include "engine/io/PropertyList.h"
#include "java/Bridge.h"
#include "system/Files.h"

#include <gmock/gmock.h>

using desktop::ACTIVITY;
using engine::ValueMap;
using engine::ValueVector;
using java::Strings;
using testing::ElementsAre;

namespace {

// The part before the last dot is the catalogue's productID in lower case: HCBundle1 is asked for
// as hcbundle1.
const std::string GEMS = "jp.dravik.zvkrealm.hcbundle1.android";
const std::string ENERGY = "jp.dravik.zvkrealm.infenergy.android";

class Store : public EmptyStage {
protected:
    Store() {
        ValueMap catalogue;
        catalogue["hardCurrency"] = ValueVector{ValueMap{{"productID", "HCBundle1"}, {"price", 2}, {"amount", 50}}};
        catalogue["special"] = ValueVector{ValueMap{{"productID", "infEnergy"}, {"price", 4.99}}};
        const std::string folder = m_session.dataFolder();
        sys::Files::createFolders(folder + "plist/shop");
        EXPECT_TRUE(sys::Files::write(folder + "plist/shop/shop.plist", engine::PropertyList::write(catalogue)));
        engine::FileUtils::getInstance()->addSearchPath(folder, true);

        using Text = const std::string&;
        java::registerNative(ACTIVITY, "transactionDone",
                             [this](bool, Text id, Text, Text, Text) { m_transactions.push_back(id); });
    }

    void buy(const std::string& id, const std::string& button) {
        java::call(ACTIVITY, "requestBilling", id, std::string());
        // The tap has to wait until the dialog with this text is up.
        m_session.until("no money is charged");
        m_session.tap(button);
    }

    Strings inventory() {
        // Optional, so that an empty inventory, which is a valid answer, can be told from no
        // answer yet.
        std::optional<Strings> owned;
        java::registerNative(ACTIVITY, "getRestorableItem", [&owned](const Strings& ids) { owned = ids; });
        java::call(ACTIVITY, "getItemInInventory");
        m_session.until([&] { return owned.has_value(); }, "the inventory");
        return *owned;
    }

    Strings m_transactions;
};

} // namespace

TEST_F(Store, DescribesKnownProductsInALaterFrame) {
    std::vector<Strings> answers;
    using List = const Strings&;
    using Text = const std::string&;
    java::registerNative(ACTIVITY, "requestProductsData", [&](List ids, List texts, List prices, List currencies) {
        answers.insert(answers.end(), {ids, texts, prices, currencies});
    });
    java::registerNative(ACTIVITY, "requestProductDataBeforePurchase", [&](Text id, Text text, Text price, Text) {
        answers.push_back({id, text, price});
    });

    // The unknown id drops out of the batch's four parallel lists, but asked for alone it is
    // answered with notAvailable and empty texts.
    java::call(ACTIVITY, "checkProducts", Strings{ENERGY, "unknown", GEMS});
    java::call(ACTIVITY, "checkProductsBeforePurchase", GEMS);
    java::call(ACTIVITY, "checkProductsBeforePurchase", std::string("unknown"));
    EXPECT_THAT(answers, ElementsAre());
    m_session.step(2);
    EXPECT_THAT(answers,
                ElementsAre(Strings{ENERGY, GEMS}, Strings{"$4.99", "$2.00"}, Strings{"4.99", "2.00"},
                            Strings{"USD", "USD"}, Strings{GEMS, "$2.00", "2.00"}, Strings{"notAvailable", "", ""}));
}

TEST_F(Store, AnswersEveryPurchaseOnceAndKeepsOnlySpecials) {
    buy(GEMS, "Buy");
    buy(ENERGY, "Cancel");
    java::call(ACTIVITY, "requestBilling", std::string("unknown"), std::string());
    EXPECT_THAT(inventory(), ElementsAre());
    buy(ENERGY, "Buy");
    EXPECT_THAT(inventory(), ElementsAre(ENERGY));
    // One entry for each request, in order: gems bought, energy cancelled, unknown id, energy
    // bought. The gems are sold but never listed as owned.
    EXPECT_THAT(m_transactions, ElementsAre(GEMS, "", "", ENERGY));
}

TEST_F(Store, DoesNotSellWhatItCannotRecord) {
    // Fails the file steps on store.json, so the confirmed purchase must be answered as unsold.
    sys::Files::setFault([](sys::Files::Step, const std::string& path) { return path.ends_with("store.json"); });
    buy(ENERGY, "Buy");
    EXPECT_THAT(m_transactions, ElementsAre(""));
}
