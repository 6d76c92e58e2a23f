// A layer filled with its colour and opacity. It starts as large as the screen.
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace stage
