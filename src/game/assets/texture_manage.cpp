/*
 * Stores textures by name and lists those set with `remember`, so that they can be dropped
 * together.
 */
#include "game/assets/texture_manage.h"

namespace iron {

void TextureManage::setTexture(Ptr<Texture> texture, const std::string& name, bool remember) {
    dic[name] = std::move(texture);
    if (remember) {
        remArr.push_back(name);
    }
}

void TextureManage::disposeTexture(const std::string& name) {
    const auto remembered = std::ranges::find(remArr, name);
    if (dic.erase(name) > 0 && remembered != remArr.end()) {
        remArr.erase(remembered);
    }
}

void TextureManage::disposeAll() {
    // Empties the list while walking its old content; textures set without `remember` stay.
    for (const std::string& name : std::exchange(remArr, {})) {
        dic.erase(name);
    }
}

} // namespace iron
