/*
 * Collects quads in painting order and hands them out grouped by material. Quads before the second
 * material go straight into the first call; later ones are entered in a grid of cells that shows
 * which quad lies on which. `drain` then repeatedly draws a material whose quads have nothing
 * undrawn below them, which frees those above.
 */
#include "engine/render/Batches.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Clamps to the grid: of 256 cells, 0.5 gives 128, 1.0 gives 255 and a negative fraction 0.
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
    // Not part of what makes materials equal; one quad that needs mipmaps turns them on for all of
    // its material.
    known->needsMipmaps |= material.needsMipmaps;
    return static_cast<int>(known - materials_.begin());
}

void Batches::add(const Material& material, const Quad& quad, const Rect& bounds) {
    const int materialIndex = indexOf(material);
    // These need no overlap entries, because `drain` submits `call_` before anything else.
    if (materials_.size() == 1) return call_.push_back(quad);
    quads_.push_back(quad);
    entries_.push_back({.material = materialIndex});
    noteCovered(static_cast<int>(quads_.size()) - 1, bounds);
}

// Sharing a cell counts as overlapping, even if the quads do not touch. That may cost a call but
// never the right order.
void Batches::noteCovered(int index, const Rect& bounds) {
    const int left = cellOf(bounds.x, kColumns);
    const int right = cellOf(bounds.maxX(), kColumns);
    const int top = cellOf(bounds.maxY(), kRows);
    int previous = kNone;
    for (int row = cellOf(bounds.y, kRows); row <= top; ++row) {
        int* cells = &topmost_[row * kColumns];
        for (int column = left; column <= right; ++column) {
            const int below = std::exchange(cells[column], index);
            if (below == kNone || below == previous) continue;
            previous = below;
            Entry& covered = entries_[below];
            // Two quads may share many cells, but the pair is linked once, or `undrawnBelow` would
            // count it repeatedly.
            if (std::exchange(covered.lastCoveredBy, index) == index) continue;
            // The new link becomes the head of the covered quad's list and points to the old head.
            overlaps_.push_back({index, std::exchange(covered.firstOverlap, static_cast<int>(overlaps_.size()))});
            ++entries_[index].undrawnBelow;
        }
    }
}

void Batches::measureStacks() {
    // Backwards, since quads above have higher indices and their own counts must be final first.
    // Materials A, B, A stacked upwards give the lowest quad 2.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        for (int link = entry->firstOverlap; link != kNone; link = overlaps_[link].next) {
            const Entry& above = entries_[overlaps_[link].above];
            entry->changesAbove =
                std::max(entry->changesAbove, above.changesAbove + (above.material != entry->material));
        }
    }
}

// The tallest stacks decide how many calls there will be, so the quads under them count for much more than the rest.
void Batches::makeDue(int index) {
    const Entry& entry = entries_[index];
    due_[entry.material].quads.push_back(index);
    // A quad below three changes weighs 8, as much as eight quads with none above.
    due_[entry.material].urgency += std::ldexp(1.0, entry.changesAbove);
}

// Moves them into the call, along with those of the same material that this sets free.
void Batches::takeDue(int material) {
    Due& due = due_[material];
    // By index, because `makeDue` may append to this very list during the loop.
    for (std::size_t next = 0; next < due.quads.size(); ++next) {
        const int index = due.quads[next];
        call_.push_back(quads_[index]);
        for (int link = entries_[index].firstOverlap; link != kNone; link = overlaps_[link].next) {
            const int above = overlaps_[link].above;
            if (--entries_[above].undrawnBelow == 0) makeDue(above);
        }
    }
    due.quads.clear();
    due.urgency = 0;
}

void Batches::drain(const Submit& submit) {
    if (materials_.empty()) return;
    if (!quads_.empty()) std::ranges::fill(topmost_, kNone);
    due_.resize(std::max(due_.size(), materials_.size()));
    measureStacks();
    for (int index = 0; index < std::ssize(entries_); ++index) {
        if (entries_[index].undrawnBelow == 0) makeDue(index);
    }

    // Material 0 goes first, as `call_` already holds its earliest quads.
    int material = 0;
    do {
        takeDue(material);
        submit(materials_[material], call_);
        call_.clear();
        // Every due quad weighs at least 1, so the greatest urgency belongs to an empty list only
        // when nothing is left.
        material = static_cast<int>(std::ranges::max_element(due_, {}, &Due::urgency) - due_.begin());
    } while (!due_[material].quads.empty());

    materials_.clear();
    quads_.clear();
    entries_.clear();
    overlaps_.clear();
}

}  // namespace stage
