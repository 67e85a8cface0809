#pragma once

#include "shop/ProductInfo.h"

class PopupCallable;

/// The free rewarded video that stands among the things for sale.
namespace VideoOffer {

inline constexpr const char* PRODUCT_ID = "Video_AD";

/// Asks the server, and blocks until it has answered.
bool refreshEligibility(const std::string& offer);
void show(const PopupCallable* caller, const std::string& offer);
/// The entry that a list of gem packs shows for it.
ProductInfo product();

} // namespace VideoOffer
