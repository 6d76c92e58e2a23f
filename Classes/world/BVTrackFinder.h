// Finds shortest walks over a grid of free and blocked tiles with A*, and remembers those it has found.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"

namespace stage {
class TileLayer;
}

class BVTrackFinder {
public:
    using Path = std::vector<stage::Vec2>;

    static constexpr std::size_t kMaxCachedPaths = 1024;

    // The customers' grid, and the staff's.
    static BVTrackFinder* getInstance();
    static BVTrackFinder* getInstance2();

    // Every tile that the layer fills is blocked.
    void loadObstruct(const stage::TileLayer* layer, stage::Size size);
    // Also true outside the grid.
    bool isObstruct(int x, int y) const;

    // The tiles to step on, without the start; empty when there is no way. The start and the target may be blocked.
    Path find(int x1, int y1, int x2, int y2) { return findNear(x1, y1, x2, y2, 0); }
    // Ends within `near` steps of the target. A start that is near enough already is itself the path.
    Path findNear(int x1, int y1, int x2, int y2, int near);

    std::size_t cachedPaths() const { return pathCache_.size(); }

private:
    struct Request {
        int x1, y1, x2, y2, near;

        auto operator<=>(const Request&) const = default;
    };

    struct SearchNode {
        int x, y;
        int steps;     // from the start
        int estimate;  // of the whole walk
        int parent;
        int heapPosition = kClosed;
    };
    static constexpr int kClosed = 0;
    static constexpr int kUnvisited = -1;

    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < gridW_ && y < gridH_; }
    int indexOf(int x, int y) const { return x * gridH_ + y; }
    Path search(const Request& request);
    void resetSearch();
    void reach(const SearchNode& arrival);
    Path pathTo(int goal) const;

    int openCount() const { return static_cast<int>(openHeap_.size()) - 1; }
    int estimateAt(int position) const { return nodes_[openHeap_[position]].estimate; }
    int closeBest();
    void swapInHeap(int first, int second);
    void siftUp(int position);
    void siftDown(int position);

    int gridW_ = 0;
    int gridH_ = 0;
    std::vector<std::uint8_t> blocked_;
    std::vector<SearchNode> nodes_;
    std::vector<int> nodeOfTile_;
    // The open nodes, the least estimate on top. Its positions count from 1. How it orders equal estimates decides
    // which of several shortest walks is taken.
    std::vector<int> openHeap_;
    std::map<Request, Path> pathCache_;
};
