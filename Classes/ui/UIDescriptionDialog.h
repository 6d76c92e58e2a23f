// A tooltip's box with a framed picture in it. It hangs from its top-left corner.
#pragma once

#include "engine/render/NineSlice.h"

class UIDescriptionDialog : public stage::Node {
public:
    bool init();

    // Of the frame; the node itself keeps size 0. Both size setters ignore a size too small for the frame's corners.
    void setSize(stage::Size size) override;
    void setProfileBGSize(stage::Size size);
    void setProfilePicture(const std::string& frameName) { picture_->setFrame(frameName); }
    // The top-left corner of the picture's background.
    void setProfilePictureInnerPosition(stage::Vec2 position);

protected:
    stage::NineSlice* frame_ = nullptr;

private:
    void centrePicture();

    stage::NineSlice* pictureBackground_ = nullptr;
    stage::Size pictureBackgroundSize_;
    stage::Sprite* picture_ = nullptr;
};
