#include "ui/UILoading.h"

#include "core/NotYet.h"
#include "features/BVTimeModel.h"

bool UILoading::init() {
    NOT_YET("UILoading::init");
    BVTimeModel::getInstance();
    return true;
}
