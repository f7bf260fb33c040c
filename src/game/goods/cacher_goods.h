#pragma once

#include <memory>
#include <string_view>

namespace iron {

class Texture;

/// The item icons: the regions of the atlas "equipment", kept for the whole run.
class CacherGoods {
public:
    /// Takes the regions from the loaded start-up set; later calls do nothing.
    static void init();
    /// The region under a key such as "升星石" or "fall_21". An unknown key is logged as an error.
    static std::shared_ptr<Texture> get(std::string_view key);
};

} // namespace iron
