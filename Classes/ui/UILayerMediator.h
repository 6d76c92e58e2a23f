// Routes the scene's and the model's events to the HUD and its panels.
#pragma once

class UIMain;

class UILayerMediator {
public:
    static UILayerMediator* create(UIMain* hud);
};
