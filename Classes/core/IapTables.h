// The store's products and what each gives. The tables are constant expressions, so they are ready at any moment of
// the library's loading.
#pragma once

#include <array>
#include <string_view>

// The values are spelled out and skip 4, so they are not a dense index.
enum eIAPType {
    IAP_TYPE_NPC = 0,
    IAP_TYPE_CASH = 1,
    IAP_TYPE_RENQI = 2,
    IAP_TYPE_WELCOME_PACK = 3,
    IAP_TYPE_BW_SLOT = 5
};

// What all products share; `type` tells which of the three records below it is.
struct IAPProduct {
    // Nothing here is virtual, so code that holds just an IAPProduct must go by this before
    // casting down: IAP_TYPE_NPC means IAPNpcVO, IAP_TYPE_BW_SLOT means IAPBWSlotVO, and the other
    // three mean IAPVO.
    eIAPType type;
    std::string_view iapId;
};

struct IAPVO : IAPProduct {
    // How much one purchase gives: 500000 for kCash2. The welcome pack counts as 1, so what it
    // contains is not told here.
    int amount;
    std::string_view icon;
};

struct IAPNpcVO : IAPProduct {
    std::string_view npcName;
};

struct IAPBWSlotVO : IAPProduct {
    int slotIndex;
};

namespace iap {
// The store knows the products by these texts, so each must equal the id registered there, letter
// for letter. The tables below use the constants and do not repeat the text.
inline constexpr std::string_view kOil1 = "com.zenvoro.quillmoor.oil1";
inline constexpr std::string_view kOil2 = "com.zenvoro.quillmoor.oil2";
inline constexpr std::string_view kOil3 = "com.zenvoro.quillmoor.oil3";
inline constexpr std::string_view kOil4 = "com.zenvoro.quillmoor.oil4";
inline constexpr std::string_view kCash1 = "com.zenvoro.quillmoor.cash1";
inline constexpr std::string_view kCash2 = "com.zenvoro.quillmoor.cash2";
inline constexpr std::string_view kCash3 = "com.zenvoro.quillmoor.cash3";
inline constexpr std::string_view kNewpack1 = "com.zenvoro.quillmoor.newpack1";
inline constexpr std::string_view kNpc1 = "com.zenvoro.quillmoor.npc1";
inline constexpr std::string_view kNpc2 = "com.zenvoro.quillmoor.npc2";
inline constexpr std::string_view kNpc3 = "com.zenvoro.quillmoor.npc3";
inline constexpr std::string_view kNpc4 = "com.zenvoro.quillmoor.npc4";
inline constexpr std::string_view kNpc5 = "com.zenvoro.quillmoor.npc5";
inline constexpr std::string_view kNpc6 = "com.zenvoro.quillmoor.npc6";
inline constexpr std::string_view kBwslot1 = "com.zenvoro.quillmoor.bwslot1";
inline constexpr std::string_view kBwslot2 = "com.zenvoro.quillmoor.bwslot2";
}  // namespace iap

// A consumable can be bought again and again, a non-consumable once for good. Each id above stands
// in exactly one of the two lists, so a new product needs a place here as well as in its product
// table.
inline constexpr std::array IAP_CONSUMABLE_IDS{iap::kOil1,  iap::kOil2,  iap::kOil3,  iap::kOil4,
                                               iap::kCash1, iap::kCash2, iap::kCash3, iap::kNewpack1};
inline constexpr std::array IAP_NON_CONSUMABLE_IDS{iap::kNpc1, iap::kNpc2, iap::kNpc3,    iap::kNpc4,
                                                   iap::kNpc5, iap::kNpc6, iap::kBwslot1, iap::kBwslot2};

// The store knows "oil4", but the game does not sell it.
inline constexpr std::array IAP_ITEMS{
    IAPVO{{IAP_TYPE_RENQI, iap::kOil1}, 200, "purchase_00"},
    IAPVO{{IAP_TYPE_RENQI, iap::kOil2}, 900, "purchase_01"},
    IAPVO{{IAP_TYPE_RENQI, iap::kOil3}, 4000, "purchase_02"},
    IAPVO{{IAP_TYPE_CASH, iap::kCash1}, 100000, "p_cash_01_cn"},
    IAPVO{{IAP_TYPE_CASH, iap::kCash2}, 500000, "p_cash_02_cn"},
    IAPVO{{IAP_TYPE_CASH, iap::kCash3}, 1200000, "p_cash_03_cn"},
    IAPVO{{IAP_TYPE_WELCOME_PACK, iap::kNewpack1}, 1, "purchase_pack_0"},
};

inline constexpr std::array IAP_NPCS{
    IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc1}, "accountant"}, IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc2}, "chef"},
    IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc3}, "harvester"},  IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc4}, "lobbymanager"},
    IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc5}, "scientist"},  IAPNpcVO{{IAP_TYPE_NPC, iap::kNpc6}, "secretary"},
};

// The index starts at 1, not 0: kBwslot1 has 1 and kBwslot2 has 2.
inline constexpr std::array IAP_BW_SLOTS{
    IAPBWSlotVO{{IAP_TYPE_BW_SLOT, iap::kBwslot1}, 1},
    IAPBWSlotVO{{IAP_TYPE_BW_SLOT, iap::kBwslot2}, 2},
};

// The entry of one of the three tables for a product id, or null.
template <class Product, std::size_t N>
constexpr const Product* findProduct(const std::array<Product, N>& table, std::string_view iapId) {
    for (const Product& product : table) {
        // With IAP_ITEMS and kCash2 the fifth entry matches, the one with 500000. The pointer
        // leads into the table itself, so it is valid as long as the table is: for those above,
        // the whole run.
        if (product.iapId == iapId) return &product;
    }
    // This is also the answer for an id of another table: kNpc1 is not found in IAP_ITEMS, and
    // kOil4 is in none of the three.
    return nullptr;
}
