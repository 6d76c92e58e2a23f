#include "world/BVTrackFinder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/tilemap/TileLayer.h"

namespace {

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
        for (int y = 0; y < gridH_; ++y) blocked_[indexOf(x, y)] = layer && layer->tile(x, y) != 0;
    }
    visits_.assign(blocked_.size(), {});
    search_ = 0;
    pathCache_.clear();
}

bool BVTrackFinder::isObstruct(int x, int y) const {
    return !isInside(x, y) || blocked_[indexOf(x, y)];
}

BVTrackFinder::Path BVTrackFinder::findNear(int x1, int y1, int x2, int y2, int near) {
    const Request request{x1, y1, x2, y2, near};
    if (const auto cached = pathCache_.find(request); cached != pathCache_.end()) return cached->second;

    Path path = search(request);
    if (path.empty()) return path;
    // The walks that are asked for often are soon back.
    if (pathCache_.size() >= kMaxCachedPaths) pathCache_.clear();
    pathCache_.emplace(request, path);
    return path;
}

// On a grid a step either keeps A*'s estimate of the whole walk or raises it by two, so two stacks do the work of a
// priority queue. Taking the newest tile first heads straight for the target across open floor.
BVTrackFinder::Path BVTrackFinder::search(const Request& request) {
    if (!isInside(request.x1, request.y1)) return {};
    const auto distance = [&](int x, int y) { return std::abs(request.x2 - x) + std::abs(request.y2 - y); };
    const int start = indexOf(request.x1, request.y1);
    visits_[start] = {++search_, 0, start};
    best_.assign(1, {request.x1, request.y1, 0});
    detours_.clear();

    for (int expansions = 0; expansions < kMaxExpansions;) {
        if (best_.empty()) best_.swap(detours_);
        if (best_.empty()) break;
        const Open tile = best_.back();
        best_.pop_back();
        const int index = indexOf(tile.x, tile.y);
        const bool reachedSoonerSince = visits_[index].steps < tile.steps;
        if (reachedSoonerSince) continue;

        const int remaining = distance(tile.x, tile.y);
        if (remaining <= request.near) return pathTo(index, start);
        ++expansions;
        for (const Step step : kSteps) {
            const Open next{tile.x + step.x, tile.y + step.y, tile.steps + 1};
            if (!isInside(next.x, next.y)) continue;
            const int nextIndex = indexOf(next.x, next.y);
            const int nextRemaining = distance(next.x, next.y);
            if (blocked_[nextIndex] && nextRemaining != 0) continue;
            Visit& visit = visits_[nextIndex];
            if (visit.search == search_ && visit.steps <= next.steps) continue;
            visit = {search_, next.steps, index};
            (nextRemaining < remaining ? best_ : detours_).push_back(next);
        }
    }
    return {};
}

BVTrackFinder::Path BVTrackFinder::pathTo(int goal, int start) const {
    Path path;
    path.reserve(visits_[goal].steps);
    int index = goal;
    do {
        path.emplace_back(index / gridH_, index % gridH_);
        index = visits_[index].parent;
    } while (index != start);
    std::ranges::reverse(path);
    return path;
}
