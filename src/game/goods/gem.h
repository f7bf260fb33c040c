#pragma once

#include "game/goods/meteria.h"

#include <array>

namespace iron {

enum class GemKind {
    Jiabaoji,  ///< Crit chance.
    Jiafangyu, ///< Defence.
    Jiagongji, ///< Attack.
    Jiahp,
    Jiamp,
    Jiasudu, ///< Move speed.
};

inline constexpr std::array kGemKinds{GemKind::Jiabaoji, GemKind::Jiafangyu, GemKind::Jiagongji,
                                      GemKind::Jiahp,    GemKind::Jiamp,     GemKind::Jiasudu};
inline constexpr int kMaxGemLevel = 7;

/// A gem (魂石) of one of six kinds and seven levels.
class Gem final : public Meteria {
public:
    /// `gemLevel` is 1 to `kMaxGemLevel`.
    Gem(GemKind kind, int gemLevel, int count = 1);

    /// The gem that an equipment slot names ("Jiagongji3"), or null for an empty or unknown name.
    static std::shared_ptr<Gem> fromClassName(std::string_view className);

    [[nodiscard]] GemKind kind() const { return kind_; }
    /// The level that the rules and screens use; `level` is merely carried through the save.
    [[nodiscard]] int gemLevel() const { return gemLevel_; }
    /// The kind's stem and the digit `gemLevel() - 1`: what equipment slots and rank records hold.
    [[nodiscard]] std::string className() const;
    /// What it adds: design units a frame for a speed gem, per cent for the others.
    [[nodiscard]] double value() const;
    /// The last line of its description, such as "附加14%攻击力".
    [[nodiscard]] std::string effectText() const;

    [[nodiscard]] std::shared_ptr<Meteria> getCopyOne() const override;

private:
    GemKind kind_;
    int gemLevel_;
};

} // namespace iron
