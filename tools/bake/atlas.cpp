#include "bake/atlas.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace iron::bake {
namespace {

constexpr int kPadding = 2;

/// Fills shelves from left to right; the tallest sprites must come first.
class Shelves {
public:
    Shelves(int width, int maxHeight) : width_(width), maxHeight_(maxHeight) {}

    Placement place(int width, int height) {
        auto shelf = std::ranges::find_if(shelves_, [&](const Placement& free) {
            return free.area.width >= width && free.area.height >= height;
        });
        if (shelf == shelves_.end()) {
            Placement last = shelves_.empty() ? Placement{} : shelves_.back();
            if (last.area.bottom() + height > maxHeight_) {
                last = {.page = last.page + 1};
            }
            shelf = shelves_.insert(shelf, {last.page, {0, last.area.bottom(), width_, height}});
        }
        const Placement place{shelf->page, {shelf->area.x, shelf->area.y, width, height}};
        shelf->area.x += width;
        shelf->area.width -= width;
        return place;
    }

private:
    int width_, maxHeight_;
    std::vector<Placement> shelves_; ///< What is still free of each.
};

/// For each sprite, the first one with the same pixels.
std::vector<std::size_t> findOriginals(const std::vector<Sprite>& sprites) {
    std::vector<std::size_t> originals;
    for (const Sprite& sprite : sprites) {
        originals.push_back(std::ranges::find(sprites, sprite.bitmap, &Sprite::bitmap) - sprites.begin());
    }
    return originals;
}

/// Repeats the outermost pixels once, so that smooth scaling does not fade a picture's edges.
void extrude(Bitmap& page, const PixelRect& area) {
    for (int y = area.y; y < area.bottom(); ++y) {
        page.at(area.x - 1, y) = page.at(area.x, y);
        page.at(area.right(), y) = page.at(area.right() - 1, y);
    }
    for (int x = area.x - 1; x <= area.right(); ++x) {
        page.at(x, area.y - 1) = page.at(x, area.y);
        page.at(x, area.bottom()) = page.at(x, area.bottom() - 1);
    }
}

std::string subTexture(const std::string& name, const Sprite& sprite, const PixelRect& area) {
    return fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" frameX=\"{}\" "
                       "frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"/>\n",
                       escapeXml(name), area.x, area.y, area.width, area.height, -sprite.x, -sprite.y,
                       sprite.fullWidth, sprite.fullHeight);
}

} // namespace

Packing pack(const std::vector<Sprite>& sprites, int maxSide) {
    // A blank frame is one clear pixel.
    const auto paddedWidth = [&](std::size_t i) {
        return std::max(1, sprites[i].bitmap.width) + 2 * kPadding;
    };
    const auto paddedHeight = [&](std::size_t i) {
        return std::max(1, sprites[i].bitmap.height) + 2 * kPadding;
    };
    const std::vector<std::size_t> originals = findOriginals(sprites);
    std::vector<std::size_t> order;
    double area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (std::max(paddedWidth(i), paddedHeight(i)) > maxSide) {
            throw BakeError(fmt::format("a frame of {} by {} pixels is too large for an atlas",
                                        sprites[i].bitmap.width, sprites[i].bitmap.height));
        }
        if (originals[i] == i) {
            order.push_back(i);
            area += paddedWidth(i) * paddedHeight(i);
            widest = std::max(widest, paddedWidth(i));
        }
    }
    std::ranges::stable_sort(order, std::greater(), paddedHeight);

    Packing packing{.places = std::vector<Placement>(sprites.size())};
    Shelves shelves(std::clamp(static_cast<int>(std::sqrt(area) * 1.15), widest, maxSide), maxSide);
    std::vector<PixelRect> used;
    for (const std::size_t i : order) {
        const auto [page, cell] = shelves.place(paddedWidth(i), paddedHeight(i));
        used.resize(std::max(used.size(), page + 1));
        used[page] = used[page].united(cell);
        packing.places[i] = {
            page,
            {cell.x + kPadding, cell.y + kPadding, cell.width - 2 * kPadding, cell.height - 2 * kPadding}};
    }
    for (const PixelRect& bounds : used) {
        packing.pages.emplace_back(bounds.right(), bounds.bottom());
    }
    for (const std::size_t i : order) {
        const auto& [page, place] = packing.places[i];
        packing.pages[page].paste(sprites[i].bitmap, place.x, place.y);
        extrude(packing.pages[page], place);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        packing.places[i] = packing.places[originals[i]];
    }
    return packing;
}

std::string pngPath(const std::string& stem, double density) {
    return density == 1 ? stem + ".png" : fmt::format("{}@{}x.png", stem, formatNumber(density));
}

Outputs atlasFiles(const std::string& stem, double density, const std::vector<std::string>& names,
                   const std::vector<Sprite>& sprites, double offsetX, double offsetY) {
    const Packing packing = pack(sprites);
    Outputs files(2 * packing.pages.size());
    parallelFor(packing.pages.size(), [&](std::size_t page) {
        std::string xml = fmt::format("<TextureAtlas offsetX=\"{}\" offsetY=\"{}\">\n", formatNumber(offsetX),
                                      formatNumber(offsetY));
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (packing.places[i].page == page) {
                xml += subTexture(names[i], sprites[i], packing.places[i].area);
            }
        }
        const std::string pageStem = page == 0 ? stem : fmt::format("{}~{}", stem, page + 1);
        files[2 * page] = {pngPath(pageStem, density), encodePng(packing.pages[page])};
        files[2 * page + 1] = {pageStem + ".xml", xml + "</TextureAtlas>\n"};
    });
    return files;
}

} // namespace iron::bake
