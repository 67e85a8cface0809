#include "desktop/services/StoreCatalogue.h"

#include "BuildSettings.h"
#include "desktop/Cipher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

#include <strings.h>

#include <array>
#include <iomanip>
#include <sstream>

namespace desktop {
namespace {

constexpr const char* CATALOGUE_FILE = "plist/shop/shop.plist";
constexpr const char* ID_PREFIX = "jp.dravik.zvkrealm.";
constexpr const char* ID_SUFFIX = ".android";

using Kind = StoreProduct::Kind;

engine::ValueMap readCatalogue() {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(CATALOGUE_FILE);
    const bool isPlain = text.starts_with(engine::PropertyList::xmlDeclaration);
    return engine::PropertyList::parseMap(isPlain ? text : cipher::decrypt(text, settings::CIPHER_KEY));
}

std::string titleOf(Kind kind, const engine::ValueMap& row) {
    if (kind == Kind::Special)
        return "Infinite energy";
    const std::string gems = row.getString("amount") + " gems";
    return kind == Kind::ValuePack ? "A value pack with " + gems : gems;
}

StoreProduct productOf(Kind kind, const engine::ValueMap& row) {
    std::ostringstream price;
    price << std::fixed << std::setprecision(2) << row.getDouble("price");
    return {kind, ID_PREFIX + row.getString("productID") + ID_SUFFIX, titleOf(kind, row), price.str()};
}

} // namespace

StoreCatalogue::StoreCatalogue() {
    constexpr std::array LISTS = {std::pair("hardCurrency", Kind::GemPack), std::pair("special", Kind::Special),
                                  std::pair("valuePack", Kind::ValuePack)};
    const engine::ValueMap catalogue = readCatalogue();
    for (const auto& [key, kind] : LISTS) {
        for (const engine::Value& row : catalogue.getVector(key))
            m_products.push_back(productOf(kind, row.asValueMap()));
    }
}

std::optional<StoreProduct> StoreCatalogue::find(const std::string& id) const {
    for (const StoreProduct& product : m_products) {
        if (strcasecmp(product.id.c_str(), id.c_str()) == 0)
            return product;
    }
    return std::nullopt;
}

std::optional<StoreProduct> StoreCatalogue::first(Kind kind) const {
    for (const StoreProduct& product : m_products) {
        if (product.kind == kind)
            return product;
    }
    return std::nullopt;
}

} // namespace desktop
