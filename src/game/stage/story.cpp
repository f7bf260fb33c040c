/*
 * Builds the opening banner from a stage's layout, then animates it by counting updates. The
 * pictures stand still for 59 updates and slide with growing speed from the 60th. On the 170th the
 * entity takes itself out of the world.
 */
#include "game/stage/story.h"

#include "game/assets/init_texture.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/pk/pk_consts.h"
#include "game/stage/stage_layout.h"
#include "tinderbox/tb_world.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr int kFirstSlideFrame = 60;
constexpr int kLastFrame = 170;
constexpr double kAcceleration = 3;

} // namespace

Story::Story(const StageLayout& layout) {
    touchable = false;
    y = -100;
    const Ptr<TextureAtlas> atlas = InitTexture::levelStory();
    const auto addPortrait = [&](int role, double atX) {
        auto portrait = add<Image>(atlas->texture(fmt::format("mcRole{:04}", role)));
        portrait->moveTo({atX, 200});
        return portrait;
    };
    if (layout.scene == Consts::SCENE_PK && PkConsts::pk1v1Hero) {
        opponent_ = addPortrait(PkConsts::pk1v1Hero->role().index, 1000);
        opponent_->scaleX = -1;
    }
    hero_ = addPortrait(Consts::role, opponent_ ? 37 : 100);
    title_ = add<Image>(atlas->texture(layout.title.texture));
    title_->moveTo(layout.title.at);
    // With the pivot at half the width, title.at is the middle of the picture; floor() keeps the
    // pivot whole.
    if (layout.title.centred)
        title_->pivotX = std::floor(title_->width() / 2);
}

void Story::update() {
    if (++timer_ < kFirstSlideFrame)
        return;
    if (opponent_)
        opponent_->x += speed_;
    // Raised between the two portraits, so on the first sliding frame the opponent moves 8 and the
    // hero 11.
    speed_ += kAcceleration;
    hero_->x -= speed_;
    if (opponent_)
        title_->y -= speed_;
    else
        title_->x += speed_;
    if (timer_ == kLastFrame)
        world->remove(*this, true);
}

} // namespace iron
