#pragma once

#include "game/core/base_world.h"
#include "game/stage/stage_layout.h"
#include "game/stage/traps.h"

namespace iron {

/// A story level or a dungeon. Ending it and making it the running world again starts the stage afresh.
class StageWorld final : public BaseWorld {
public:
    /// The world of a key of `ChangeWorld`: the current one if that is this stage and still set up, else a
    /// new one. Null for a key that is no level or dungeon.
    static Ptr<BaseWorld> forKey(std::string_view worldKey);

    explicit StageWorld(const StageLayout& layout);

    void begin() override;
    void update() override;
    void end() override;

private:
    void setUp();

    const StageLayout& layout_;
    std::optional<TrapSetter> traps_;
    bool isInit_ = false;
};

} // namespace iron
