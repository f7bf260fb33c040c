#pragma once

#include "platform/singleton.h"
#include "platform/texture.h"

#include <string_view>

namespace iron {

struct StageLayout;

/// Puts into a world what belongs there from the start: a screen's panel, or a stage's backdrop, ground and
/// banner. It also starts the music.
class LevelManager final : public Singleton<LevelManager> {
public:
    /// The far view of the stage being played, which the engine shows behind it; null outside a stage.
    Ptr<Texture> backtexture;

    /// Builds one of the `Consts::SCENE_*` into the current world. A name without a scene does nothing.
    void setScene(std::string_view scene);

private:
    void buildStage(const StageLayout& layout);
};

} // namespace iron
