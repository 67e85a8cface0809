#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct StoreProduct {
    enum class Kind { GemPack, Special, ValuePack };

    Kind kind = Kind::GemPack;
    /// As the game's shop spells it; the store itself ignores case.
    std::string id;
    std::string title;
    /// Such as "1.99".
    std::string price;

    std::string priceText() const { return '$' + price; }
};

/// What the pretend store sells: every product of the game's own catalogue that has a price in money.
class StoreCatalogue {
public:
    /// Reads the catalogue through the game's search paths, so the game must have started.
    StoreCatalogue();

    std::optional<StoreProduct> find(const std::string& id) const;
    std::optional<StoreProduct> first(StoreProduct::Kind kind) const;

private:
    std::vector<StoreProduct> m_products;
};

} // namespace desktop
