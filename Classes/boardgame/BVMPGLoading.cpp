#include "boardgame/BVMPGLoading.h"

#include "core/NotYet.h"

bool BVMPGLoading::init(int, int, int, int) {
    NOT_YET("BVMPGLoading::init");
    return true;
}
