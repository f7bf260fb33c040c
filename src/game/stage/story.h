#pragma once

#include "platform/display.h"
#include "tinderbox/tb_entity.h"

namespace iron {

struct StageLayout;

/// The banner that opens a stage: the hero's portrait and the stage's title stand for two seconds, then
/// slide away. In the arena the opponent faces the hero.
class Story final : public TBEntity {
public:
    explicit Story(const StageLayout& layout);

    void update() override;

private:
    Ptr<Image> opponent_;
    Ptr<Image> hero_;
    Ptr<Image> title_;
    int timer_ = 0;
    double speed_ = 8;
};

} // namespace iron
