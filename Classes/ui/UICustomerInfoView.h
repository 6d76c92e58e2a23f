// The restaurant's customers by kind, a row for each: every level with its head count, or as a silhouette.
#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

class UICustomerInfoView : public stage::ScrollView {
public:
    bool init();
    void refreshDataContent();

private:
    void addRow(int kind, const std::map<int, int>& countsByLevel, float y);
};
