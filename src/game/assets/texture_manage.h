#pragma once

#include "platform/texture.h"

namespace iron {

/// Textures that code draws at run time, kept by name.
class TextureManage {
public:
    static inline TexturesByName dic;
    /// The names that the next loading screen forgets.
    static inline std::vector<std::string> remArr;

    static void setTexture(Ptr<Texture> texture, const std::string& name, bool remember = false);
    static void disposeTexture(const std::string& name);
    static void disposeAll();
};

} // namespace iron
