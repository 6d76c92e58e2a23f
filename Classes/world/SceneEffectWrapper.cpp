/*
 * Draws its content either directly or, while enabled, by way of a texture. In the second case
 * visit captures the content into the canvas and then draws the picture, whose texture is that
 * canvas. setEnabled shows or hides the picture and starts or stops the clock that drives its
 * shader.
 */
#include "world/SceneEffectWrapper.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kRampSeconds = 1;
// The scene shakes meanwhile, and must not lift the picture's edge into view.
constexpr float kOverscan = 1.035f;

}  // namespace

PostProcessing* PostProcessing::create(stage::Texture* texture) {
    return make_auto<PostProcessing>(texture);
}

bool PostProcessing::init(stage::Texture* texture) {
    setTexture(texture);
    setFlippedY(true);
    initProgram();
    return true;
}

void PostProcessing::initProgram() {
    setShader(stage::Shader::load("gl/colorabberation.fsh"));
}

// The ramp must be longer than 0, as update divides by it.
void PostProcessing::start(float rampSeconds) {
    rampSeconds_ = rampSeconds;
    elapsed_ = 0;
    // Sets the uniforms to their starting values at once, so that the first frame does not use
    // those of an earlier run.
    update(0);
    setUpdating(true);
}

void PostProcessing::update(float seconds) {
    elapsed_ += seconds;
    if (!shader()) return;
    // With a ramp of 1 second this is 0.25 after a quarter of a second and stays at 1 from the
    // first second on, while "time" keeps growing.
    shader()->setUniform("lerpInRatio", std::min(elapsed_ / rampSeconds_, 1.0f));
    shader()->setUniform("time", elapsed_);
}

SceneEffectWrapper* SceneEffectWrapper::create() {
    return make_auto<SceneEffectWrapper>();
}

bool SceneEffectWrapper::init() {
    const stage::Size screen = stage::visibleSize();
    canvas_ = stage::make<stage::RenderTexture>(screen);
    picture_ = PostProcessing::create(canvas_->texture());
    picture_->setPosition(screen.centre());
    picture_->setScale(kOverscan);
    picture_->setVisible(false);
    addChild(picture_);
    return true;
}

void SceneEffectWrapper::setContent(stage::Node* content) {
    if (content_) content_->removeFromParent();
    content_ = content;
    addChild(content);
}

void SceneEffectWrapper::setEnabled(bool enabled) {
    // A repeated call with the same value must not start the ramp again.
    if (std::exchange(enabled_, enabled) == enabled) return;
    picture_->setVisible(enabled);
    enabled ? picture_->start(kRampSeconds) : picture_->stop();
}

void SceneEffectWrapper::visit(stage::Renderer& renderer, const stage::Affine& parentToWorld) {
    // The picture is invisible while the effect is off, so the ordinary visit shows just the
    // content.
    if (!enabled_ || !content_ || !isVisible()) return Node::visit(renderer, parentToWorld);
    canvas_->capture(*content_);
    // Node::visit is bypassed here, or the content would be drawn a second time, so the wrapper's
    // own transform has to be applied by hand.
    picture_->visit(renderer, parentToWorld * toParentTransform());
}
