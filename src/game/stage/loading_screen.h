#pragma once

#include "game/core/base_world.h"
#include "game/core/consts.h"
#include "platform/singleton.h"

namespace iron {

class ProgressBar;

/// Each time it enters a world it runs the road `Consts::loadindex`: releases the last screen's assets, loads
/// the next one's, builds what that needs and switches to it.
class LoadingPanel final : public TBEntity, public Singleton<LoadingPanel> {
public:
    LoadingPanel();

    void added() override;
    void destroy() override {}

private:
    void showTip();

    std::vector<std::string> tips_;
    Ptr<TextField> tip_;
    Ptr<ProgressBar> progressBar_;
};

class WorldLoading final : public SceneWorld {
public:
    WorldLoading() : SceneWorld(Consts::SCENE_LOADING) {}
};

} // namespace iron
