#pragma once

#include "game/hero/base_hero_entity.h"

namespace iron {

/// The cavalry charge of the easy mode (万马, "ten thousand horses"): a herd crosses the screen and
/// tramples every foe on it twice. It has no level and no cost but the count of anger skills cast.
class SkillWanma final : public TBEntity {
public:
    /// The value of `Consts::wanmanum` at which it can be called.
    static constexpr int kFullCharge = 3;

    explicit SkillWanma(BaseHeroEntity& hero);

    void play();

    void added() override;
    void update() override;
    void removed() override;
    void destroy() override {}

private:
    Ptr<Image> addVeil(std::string_view texture);
    void trample();

    BaseHeroEntity& hero_;
    Ptr<Quad> hitArea_;
    Ptr<Image> fire_;
    Ptr<Image> cloud_;
    std::vector<Ptr<Clip>> herds_; ///< The first keeps the time.
    int timecount_ = 0;            ///< Hits dealt.
};

} // namespace iron
