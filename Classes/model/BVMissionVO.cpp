/*
 * Words the mission for the player by its type: without progress the sentence names only the
 * target, such as 10, and afterwards both numbers, such as 3/10. Other types, kNone included, give
 * "unhandled".
 */
#include "model/BVMissionVO.h"

#include "core/UTLanguage.h"

std::string BVMissionVO::getMissionMsg() const {
    const auto sentence = [this](const char* begunKey, const char* freshKey) {
        return progress > 0 ? tr(begunKey, progress, target) : tr(freshKey, target);
    };
    switch (type) {
        case kHelpDigest: return sentence("为顾客助消化%d/%d次", "为顾客助消化%d次");
        case kHelpServe: return sentence("协助服务台配餐%d/%d次", "协助服务台配餐%d次");
        case kBuyCustomers: return sentence("买入新客源%d/%d人", "买入新客源%d人");
        default: return "unhandled";
    }
}
