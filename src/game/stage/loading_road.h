#pragma once

#include <string_view>

namespace iron {

/// The values of `Consts::loadindex`: what the loading screen loads, and where it leads.
namespace road {
inline constexpr std::string_view kMenu = "initbegin";
inline constexpr std::string_view kFirstVillage = "initsecond"; ///< With a character that was just chosen.
inline constexpr std::string_view kVillage = "initresecond";
inline constexpr std::string_view kLevelMap = "selectLevel";
inline constexpr std::string_view kStage = "initlevel"; ///< To `Consts::level`.
inline constexpr std::string_view kArenaLobby = "pkPanel";
} // namespace road

/// Leaves the running world for the loading screen. What the road reads may still be set afterwards, until
/// the end of the frame.
void takeLoadingRoad(std::string_view key);

} // namespace iron
