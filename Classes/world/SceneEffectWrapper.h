// Turbo's look. While it is on, the wrapper draws the world into a texture and shows that through a shader.
#pragma once

#include "engine/render/Sprite.h"

namespace stage {
class RenderTexture;
}

// Shows a texture with its colours drifting apart, more and more over the first seconds.
class PostProcessing : public stage::Sprite {
public:
    static PostProcessing* create(stage::Texture* texture);
    bool init(stage::Texture* texture);

    void start(float rampSeconds);
    void stop() { setUpdating(false); }
    void update(float seconds) override;

private:
    void initProgram();

    float rampSeconds_ = 1;
    float elapsed_ = 0;
};

class SceneEffectWrapper : public stage::Node {
public:
    static SceneEffectWrapper* create();
    bool init();

    void setContent(stage::Node* content);
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void visit(stage::Renderer& renderer, const stage::Affine& parentToWorld) override;

private:
    stage::Ref<stage::RenderTexture> canvas_;
    stage::Node* content_ = nullptr;
    PostProcessing* picture_ = nullptr;
    bool enabled_ = false;
};
