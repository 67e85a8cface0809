/*
 * Gives each store alert an explicit number; the numbers have gaps, such as 2 and 5 to 8, so
 * adding an entry need not shift the others.
 */
#pragma once

/// The store alerts that ShopManager::doAlertAction shows.
enum class AlertActionType {
    none = 0,
    processingStore = 1,
    purchaseCompleted = 3,
    purchaseFailed = 4,
    storeNotAvailable = 9,
    infiniteEnergyPurchased = 11,
    purchaseCancelled = 12,
    purchaseFailedStore = 13,
    purchaseFailedOther = 14,
    purchaseNotAllowed = 15,
    productNotAvailable = 16,
    noConnection = 17,
    restoreSucceeded = 18,
    restoreFailed = 19,
    restoreUnavailable = 20,
    restoreSucceededAndroid = 21,
};
