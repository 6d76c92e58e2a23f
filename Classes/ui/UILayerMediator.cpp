#include "ui/UILayerMediator.h"

#include "core/NotYet.h"

UILayerMediator* UILayerMediator::create(UIMain*) {
    NOT_YET("UILayerMediator::create");
    return nullptr;
}
