// Lays a list of items out as a grid of nodes, a page at a time: rightwards and downwards from its origin.
// Set the public fields before the first `setList`.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

template <class T>
class UIShelf : public stage::Node {
public:
    // From one item's position to the next, so the gap is part of the cell.
    float cellWidth = 0;
    float cellHeight = 0;
    float hGap = 0;
    float vGap = 0;
    int perPage = 1;
    int columns = 1;
    // Whether a new list is shown at the current page rather than the first.
    bool keepPage = false;
    std::function<stage::Node*(const T&)> itemFactory;

    void setList(std::vector<T> list) {
        items_ = std::move(list);
        const int pageCount = (itemCount() + perPage - 1) / perPage;
        showPage(keepPage ? std::max(std::min(pageCount, currentPage_), 1) : 1);
    }

    // From 1.
    void showPage(int page) {
        removeAllChildren();
        for (int i = perPage * (page - 1); i < std::min(page * perPage, itemCount()); ++i) addLi(items_[i]);
        currentPage_ = page;
    }

    float getPageShelfW() const { return extent(std::min(columns, shownCount()), cellWidth, hGap); }
    float getPageShelfH() const { return extent((shownCount() + columns - 1) / columns, cellHeight, vGap); }

private:
    static float extent(int cells, float cell, float gap) { return cells * cell > 0 ? cells * cell - gap : 0; }

    int itemCount() const { return static_cast<int>(items_.size()); }
    int shownCount() const { return static_cast<int>(children().size()); }

    void addLi(const T& item) {
        stage::Node* node = itemFactory(item);
        const int column = shownCount() % columns;
        const int row = shownCount() / columns;
        node->setPosition({column * cellWidth, -row * cellHeight});
        addChild(node);
    }

    std::vector<T> items_;
    int currentPage_ = 0;
};
