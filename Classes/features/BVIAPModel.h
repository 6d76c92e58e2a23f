// In-app purchases: the lists of products that the shop shows, and the granting of what the store delivers.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/IapTables.h"

class BVIAPModel {
public:
    // An entry's `type` tells which record of core/IapTables.h it is.
    using Products = std::vector<const IAPProduct*>;

    // The first call sets the store up.
    static BVIAPModel* getInstance();

    Products getIAPRecommendList() const;
    Products getIapComsumedList() const;
    // These two hold only what the store has described.
    Products getIAPNpcList() const;
    Products getIAPTotalList() const;

    const IAPBWSlotVO* getIAPBWSlotByIndex(int index) const;
    // Null for staff and slots, and until the store has described a product.
    const IAPVO* getItemIapVOByIapId(std::string_view productId) const;

    bool hasProductInfo() const { return !productInfo_.empty(); }
    // The caption and price for a product's buy button; empty until the store has described it.
    std::string getProductInfo(std::string_view productId) const;

    // May be called on any thread.
    void onIAPPurchased(const std::string& productId, const std::string& orderId);
    void onIAPProductInfo(const std::string& productId, const std::string& text);

private:
    // The bridge describes every product at once, so only a test can meet a store that has not.
    friend struct SilentStore;

    BVIAPModel();

    void appendDescribed(Products& list, std::span<const std::string_view> productIds) const;

    std::map<std::string, std::string, std::less<>> productInfo_;
};
