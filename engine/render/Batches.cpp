#include "engine/render/Batches.h"

#include <algorithm>

namespace stage {
namespace {

int cellOf(float fraction, int cells) {
    const float cell = fraction * static_cast<float>(cells);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

Batches::Batch& Batches::batchFor(Texture* texture, Shader* shader, bool additive, const Rect& bounds) {
    const auto fits = [&](const Batch& batch) {
        return batch.texture == texture && batch.shader == shader && batch.additive == additive;
    };
    // The cells start out naming the first batch, so there is nothing to note while it is alone.
    if (used_ == 1 && fits(batches_.front())) return batches_.front();

    const int left = cellOf(bounds.x, kColumns);
    const int width = cellOf(bounds.maxX(), kColumns) - left + 1;
    int* const firstRow = &topmost_[cellOf(bounds.y, kRows) * kColumns + left];
    const int rows = cellOf(bounds.maxY(), kRows) - cellOf(bounds.y, kRows) + 1;

    int chosen = 0;
    for (int row = 0; row < rows; ++row) {
        const int* cells = firstRow + row * kColumns;
        for (int i = 0; i < width; ++i) chosen = cells[i] > chosen ? cells[i] : chosen;
    }
    while (chosen < static_cast<int>(used_) && !fits(batches_[chosen])) ++chosen;
    for (int row = 0; row < rows; ++row) std::fill_n(firstRow + row * kColumns, width, chosen);

    if (chosen < static_cast<int>(used_)) return batches_[chosen];
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.texture = texture;
    batch.shader = shader;
    batch.additive = additive;
    batch.needsMipmaps = false;
    return batch;
}

void Batches::clear() {
    if (used_ > 1) std::ranges::fill(topmost_, 0);
    for (Batch& batch : std::span(batches_.data(), std::exchange(used_, 0))) {
        batch.texture = nullptr;
        batch.shader = nullptr;
        batch.quads.clear();
    }
}

}  // namespace stage
