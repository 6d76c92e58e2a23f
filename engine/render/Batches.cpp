#include "engine/render/Batches.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stage {
namespace {

int cellOf(float fraction, int cells) {
    const float cell = fraction * static_cast<float>(cells);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

int Batches::indexOf(const Material& material) {
    auto known = std::ranges::find_if(materials_, [&](const Material& other) {
        return other.texture == material.texture && other.shader == material.shader &&
               other.additive == material.additive;
    });
    if (known == materials_.end()) known = materials_.insert(known, material);
    known->needsMipmaps |= material.needsMipmaps;
    return static_cast<int>(known - materials_.begin());
}

void Batches::add(const Material& material, const Quad& quad, const Rect& bounds) {
    const int index = static_cast<int>(quads_.size());
    quads_.push_back(quad);
    entries_.push_back({.material = indexOf(material)});
    if (materials_.size() == 1) {
        ++leading_;
    } else {
        noteCovered(index, bounds);
    }
}

void Batches::noteCovered(int index, const Rect& bounds) {
    entries_[index].firstCovered = static_cast<int>(covered_.size());
    const int left = cellOf(bounds.x, kColumns);
    const int right = cellOf(bounds.maxX(), kColumns);
    const int top = cellOf(bounds.maxY(), kRows);
    int previous = kNone;
    for (int row = cellOf(bounds.y, kRows); row <= top; ++row) {
        int* cells = &topmost_[row * kColumns];
        for (int column = left; column <= right; ++column) {
            const int below = cells[column];
            cells[column] = index;
            if (below == kNone || below == previous) continue;
            previous = below;
            if (std::exchange(entries_[below].lastCoveredBy, index) != index) covered_.push_back(below);
        }
    }
    entries_[index].lastCovered = static_cast<int>(covered_.size());
}

std::span<const int> Batches::coveredBy(const Entry& entry) const {
    return {covered_.data() + entry.firstCovered, covered_.data() + entry.lastCovered};
}

bool Batches::isDue(const Entry& entry) const {
    return std::ranges::all_of(coveredBy(entry), [this](int below) { return entries_[below].drawn; });
}

void Batches::measureStacks() {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        for (const int index : coveredBy(*entry)) {
            Entry& below = entries_[index];
            below.changesAbove =
                std::max(below.changesAbove, entry->changesAbove + (below.material != entry->material));
        }
    }
}

// The tallest stacks decide how many calls there will be, so the quads under them count for much more than the rest.
int Batches::mostUrgentMaterial() const {
    std::vector<double> urgency(materials_.size());
    for (const int index : waiting_) {
        const Entry& entry = entries_[index];
        if (isDue(entry)) urgency[entry.material] += std::exp2(entry.changesAbove);
    }
    return static_cast<int>(std::ranges::max_element(urgency) - urgency.begin());
}

void Batches::drain(const Submit& submit) {
    if (quads_.empty()) return;
    if (leading_ < quads_.size()) {
        std::ranges::fill(topmost_, kNone);
        measureStacks();
        waiting_.resize(quads_.size() - leading_);
        std::iota(waiting_.begin(), waiting_.end(), static_cast<int>(leading_));
    }

    call_.assign(quads_.begin(), quads_.begin() + static_cast<std::ptrdiff_t>(leading_));
    for (int material = 0;; material = mostUrgentMaterial()) {
        for (const int index : waiting_) {
            Entry& entry = entries_[index];
            entry.drawn = entry.material == material && isDue(entry);
            if (entry.drawn) call_.push_back(quads_[index]);
        }
        std::erase_if(waiting_, [this](int index) { return entries_[index].drawn; });
        submit(materials_[material], call_);
        call_.clear();
        if (waiting_.empty()) break;
    }

    materials_.clear();
    quads_.clear();
    entries_.clear();
    covered_.clear();
    leading_ = 0;
}

}  // namespace stage
