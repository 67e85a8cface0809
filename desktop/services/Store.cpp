#include "desktop/Host.h"
#include "desktop/Records.h"
#include "desktop/services/StoreCatalogue.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

constexpr const char* CURRENCY = "USD";
constexpr const char* NOT_AVAILABLE = "notAvailable";

/// A store in which nothing costs money. Specials stay owned, in store.json; packs can be bought again and again.
/// Every request is answered exactly once, in a later frame.
class Store : public Service {
public:
    explicit Store(Host& host) : m_host(host), m_path(host.dataFolder() + "store.json") {
        java::defineMethod(ACTIVITY, "checkProducts",
                           [this](const java::Strings& ids) { m_host.post([ids] { describeAll(ids); }); });
        java::defineMethod(ACTIVITY, "checkProductsBeforePurchase",
                           [this](const std::string& id) { m_host.post([id] { describe(id); }); });
        java::defineMethod(ACTIVITY, "requestBilling", [this](const std::string& id, const std::string&) {
            m_host.post([this, id] { offer(id); });
        });
        java::defineMethod(ACTIVITY, "getItemInInventory", [this] { m_host.post([this] { listOwned(); }); });
    }

private:
    enum Choice { Cancel, Buy };

    static void describeAll(const java::Strings& askedIds) {
        const StoreCatalogue catalogue;
        java::Strings ids;
        java::Strings priceTexts;
        java::Strings prices;
        for (const std::string& id : askedIds) {
            if (const auto product = catalogue.find(id)) {
                ids.push_back(id);
                priceTexts.push_back(product->priceText());
                prices.push_back(product->price);
            }
        }
        java::callNative(ACTIVITY, "requestProductsData", ids, priceTexts, prices, java::Strings(ids.size(), CURRENCY));
    }

    static void describe(const std::string& id) {
        const auto product = StoreCatalogue().find(id);
        java::callNative(ACTIVITY, "requestProductDataBeforePurchase", product ? id : NOT_AVAILABLE,
                         product ? product->priceText() : "", product ? product->price : "",
                         std::string(product ? CURRENCY : ""));
    }

    void offer(const std::string& id) {
        const auto product = StoreCatalogue().find(id);
        if (!product) {
            finish("");
            return;
        }
        m_host.showDialog({.title = "CHECKOUT",
                           .body = product->title + " for " + product->priceText() +
                                   "\n\nOn this computer it is yours for free:\nno money is charged.",
                           .picture = "textures/host_store.png",
                           .buttons = {{"CANCEL", Dialog::Colour::Red}, {"BUY", Dialog::Colour::Green}},
                           .backButton = Cancel,
                           .onButton = [this, id, kind = product->kind](int button) {
                               finish(button == Buy && sell(id, kind) ? id : "");
                           }});
    }

    /// A special whose ownership cannot be recorded is not sold.
    bool sell(const std::string& id, StoreProduct::Kind kind) const {
        if (kind != StoreProduct::Kind::Special)
            return true;
        Json::Value owned = records::read(m_path);
        owned[id] = true;
        return records::write(m_path, owned);
    }

    static void finish(const std::string& boughtId) {
        const std::string unused;
        java::callNative(ACTIVITY, "transactionDone", !boughtId.empty(), boughtId, unused, unused, unused);
    }

    void listOwned() const { java::callNative(ACTIVITY, "getRestorableItem", records::read(m_path).getMemberNames()); }

    Host& m_host;
    std::string m_path;
};

const ServiceRegistration<Store> registration;

} // namespace
} // namespace desktop
