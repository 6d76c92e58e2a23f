/*
 * Runs A* in four directions over a grid and caches the walks by request. findNear asks the cache
 * first, then search, which keeps closing the open node with the least estimate and reaching its
 * neighbours. nodes_ holds the nodes of one search, nodeOfTile_ leads from a tile to its node, and
 * openHeap_ orders node indices; nodes also store their heap position, so the three must change
 * together. Before loadObstruct the grid is empty and no walk is found.
 */
#include "world/BVTrackFinder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/tilemap/TileLayer.h"

namespace {

// A search that closes this many nodes gives up with an empty path, just as if there were no way.
constexpr int kMaxExpansions = 20000;

struct Step {
    int x, y;
};
constexpr Step kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

BVTrackFinder* BVTrackFinder::getInstance() {
    static auto* const customers = new BVTrackFinder;
    return customers;
}

BVTrackFinder* BVTrackFinder::getInstance2() {
    static auto* const staff = new BVTrackFinder;
    return staff;
}

void BVTrackFinder::loadObstruct(const stage::TileLayer* layer, stage::Size size) {
    gridW_ = static_cast<int>(size.width);
    gridH_ = static_cast<int>(size.height);
    blocked_.resize(static_cast<std::size_t>(gridW_) * gridH_);
    for (int x = 0; x < gridW_; ++x) {
        // Without a layer every tile is free.
        for (int y = 0; y < gridH_; ++y) blocked_[indexOf(x, y)] = layer && layer->tile(x, y) != 0;
    }
    // resetSearch turns old nodes into indices of the current grid, so nodes from a grid of
    // another size must not survive.
    nodes_.clear();
    nodeOfTile_.assign(blocked_.size(), kUnvisited);
    pathCache_.clear();
}

bool BVTrackFinder::isObstruct(int x, int y) const {
    return !isInside(x, y) || blocked_[indexOf(x, y)];
}

BVTrackFinder::Path BVTrackFinder::findNear(int x1, int y1, int x2, int y2, int near) {
    const Request request{x1, y1, x2, y2, near};
    if (const auto cached = pathCache_.find(request); cached != pathCache_.end()) return cached->second;

    Path path = search(request);
    // Failures are not cached; the same hopeless request is searched anew each time.
    if (path.empty()) return path;
    // The walks that are asked for often are soon back.
    if (pathCache_.size() >= kMaxCachedPaths) pathCache_.clear();
    pathCache_.emplace(request, path);
    return path;
}

BVTrackFinder::Path BVTrackFinder::search(const Request& request) {
    if (!isInside(request.x1, request.y1)) return {};
    // With single steps in four directions this never exceeds the true remaining walk, which keeps
    // the result shortest.
    const auto distance = [&](int x, int y) { return std::abs(request.x2 - x) + std::abs(request.y2 - y); };
    resetSearch();
    // The start becomes node 0, the index at which pathTo stops.
    reach({request.x1, request.y1, 0, 0, 0});

    for (int round = 0; round < kMaxExpansions && openCount() > 0; ++round) {
        const int best = closeBest();
        // A copy, because reach may grow nodes_ and move its elements.
        const SearchNode from = nodes_[best];
        if (distance(from.x, from.y) <= request.near) return pathTo(best);
        for (const Step step : kSteps) {
            const int x = from.x + step.x;
            const int y = from.y + step.y;
            const int remaining = distance(x, y);
            const bool walkable = remaining == 0 ? isInside(x, y) : !isObstruct(x, y);
            if (walkable) reach({x, y, from.steps + 1, from.steps + 1 + remaining, best});
        }
    }
    return {};
}

// Only the tiles that the last search touched: a pass over the whole grid would cost more than most searches do.
void BVTrackFinder::resetSearch() {
    for (const SearchNode& node : nodes_) nodeOfTile_[indexOf(node.x, node.y)] = kUnvisited;
    nodes_.clear();
    // Slot 0 is a filler: children then sit at 2n and 2n + 1, and position 0 is free to mean
    // closed.
    openHeap_.assign(1, 0);
}

// Opens the tile, or shortens the way to it while it is still open.
void BVTrackFinder::reach(const SearchNode& arrival) {
    int& index = nodeOfTile_[indexOf(arrival.x, arrival.y)];
    int position = 0;
    if (index == kUnvisited) {
        index = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        openHeap_.push_back(index);
        position = openCount();
    } else {
        position = nodes_[index].heapPosition;
        if (position == kClosed || nodes_[index].steps <= arrival.steps) return;
    }
    nodes_[index] = arrival;
    // The assignment above has overwritten the position with the arrival's default.
    nodes_[index].heapPosition = position;
    siftUp(position);
}

BVTrackFinder::Path BVTrackFinder::pathTo(int goal) const {
    Path path;
    path.reserve(nodes_[goal].steps);
    int index = goal;
    do {
        path.emplace_back(nodes_[index].x, nodes_[index].y);
        index = nodes_[index].parent;
    } while (index != 0);
    std::ranges::reverse(path);
    return path;
}

int BVTrackFinder::closeBest() {
    const int best = openHeap_[1];
    swapInHeap(1, openCount());
    openHeap_.pop_back();
    // Has to follow the swap, which writes a heap position into this node.
    nodes_[best].heapPosition = kClosed;
    siftDown(1);
    return best;
}

void BVTrackFinder::swapInHeap(int first, int second) {
    std::swap(openHeap_[first], openHeap_[second]);
    nodes_[openHeap_[first]].heapPosition = first;
    nodes_[openHeap_[second]].heapPosition = second;
}

void BVTrackFinder::siftUp(int position) {
    for (; position > 1 && estimateAt(position) < estimateAt(position / 2); position /= 2) {
        swapInHeap(position, position / 2);
    }
}

void BVTrackFinder::siftDown(int position) {
    while (true) {
        int least = position;
        for (const int child : {2 * position, 2 * position + 1}) {
            if (child <= openCount() && estimateAt(child) < estimateAt(least)) least = child;
        }
        if (least == position) return;
        swapInHeap(std::exchange(position, least), least);
    }
}
