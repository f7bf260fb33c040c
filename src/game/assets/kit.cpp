#include "game/assets/kit.h"

#include "game/assets/framed_boxes.h"
#include "game/core/consts.h"

#include <algorithm>

namespace iron::ui {
namespace {

constexpr Color kLacquerEdge = 0x4C0E10;
constexpr double kRoomForTitle = 12; ///< How far below the screen's centre a titled window lies.

} // namespace

Ptr<Container> window(Container& parent, const WindowOptions& options, std::function<void()> onClose) {
    const auto [width, height] = options.size;
    const bool titled = !options.title.empty();
    auto box = parent.add<Container>();
    box->moveTo({(Consts::viewWidth() - width) / 2,
                 (Consts::viewHeight() - height) / 2 + (titled ? kRoomForTitle : 0)});
    if (options.shade) {
        shade(*box)->moveTo({-box->x, -box->y});
    }
    box->addChild(GetImgKuang(options.size));
    if (titled) {
        plaque(*box, options.title, {width / 2, -12});
    }
    if (onClose) {
        closeButton(*box, {width - 8, 4}, std::move(onClose));
    }
    return box;
}

Ptr<Quad> shade(Container& parent, double alpha) {
    auto quad = parent.add<Quad>(Consts::viewWidth(), Consts::viewHeight(), Color{0});
    quad->alpha = alpha;
    return quad;
}

Ptr<Container> plaque(Container& parent, const std::string& title, Point centre) {
    auto sign = parent.add<Container>();
    sign->moveTo(centre);
    sign->touchable = false;
    picture(*sign, {.texture = "zidipomo10000", .centred = true});
    label(*sign, {.text = title,
                  .box = {190, 46},
                  .size = 34,
                  .color = colour::kCream,
                  .outline = 3,
                  .outlineColor = kLacquerEdge,
                  .centred = true,
                  .name = "title"});
    return sign;
}

Ptr<Button> closeButton(Container& parent, Point centre, std::function<void()> onPress) {
    return button(parent,
                  {.at = centre,
                   .texture = "closebtn0000",
                   .downTexture = "closebtn0001",
                   .centred = true,
                   .name = "closebtn"},
                  std::move(onPress));
}

void setEnabled(Button& button, bool enabled, std::string_view look) {
    button.enabled = enabled;
    button.setUpState(std::string(look) + (enabled ? "0000" : "0001"));
}

Ptr<Image> inset(Container& parent, const Rect& area, Tone tone) {
    return picture(parent, {.texture = tone == Tone::Light ? "insetlight0000" : "insetdark0000",
                            .at = {area.x, area.y},
                            .size = {area.width, area.height},
                            .slices = Slices{16, 16, 16, 16}});
}

Ptr<Container> ribbon(Container& parent, const std::string& text, Point at) {
    constexpr double kHeight = 34;
    auto flag = parent.add<Container>();
    flag->moveTo(at);
    flag->touchable = false;
    const auto cloth = picture(*flag, {.texture = "ribbon0000", .slices = Slices{12, 0, 20, 0}});
    const auto caption =
        label(*flag, {.text = text, .at = {16, 0}, .box = {0, kHeight}, .size = 21, .color = colour::kCream});
    cloth->setWidth(caption->width() + 44);
    return flag;
}

Ptr<Image> divider(Container& parent, Point at, double width, Tone ground) {
    auto line = picture(
        parent,
        {.texture = ground == Tone::Light ? "xiantiao0000" : "xiantiao20000", .at = at, .size = {width, 0}});
    line->y -= line->height() / 2;
    line->touchable = false;
    return line;
}

Ptr<Image> slot(Container& parent, Point at) {
    return picture(parent, {.texture = "kuang0000", .at = at});
}

Ptr<TextField> currency(Container& parent, Currency kind, Point at, const std::string& amount, double width) {
    return currency(parent, assets().texture(kind == Currency::Gold ? "icongold0000" : "iconticket0000"), at,
                    amount, width);
}

Ptr<TextField> currency(Container& parent, Ptr<Texture> icon, Point at, const std::string& amount,
                        double width) {
    picture(parent, {.texture = "pill0000",
                     .at = at + Point{12, 0},
                     .size = {width - 12, 0},
                     .slices = Slices{16, 0, 16, 0}});
    const auto emblem = parent.add<Image>(std::move(icon));
    emblem->setSize({44, 44});
    centreAt(*emblem, at + Point{20, 14});
    return label(parent, {.text = amount,
                          .at = at + Point{44, 0},
                          .box = {width - 58, 30},
                          .size = 21,
                          .color = colour::kCream,
                          .align = HAlign::Right});
}

Tabs::Tabs(const TabsOptions& options) {
    moveTo(options.at);
    for (std::size_t i = 0; i < options.labels.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto tab = button(*this,
                                {.label = options.labels[i],
                                 .at = {index * options.tabWidth, 0},
                                 .texture = "biaoti0001",
                                 .size = 23,
                                 .name = i < options.names.size() ? options.names[i] : ""},
                                [this, index] {
                                    if (index != selected_) {
                                        select(index);
                                        chosen.emit(index);
                                    }
                                });
        tab->setWidth(options.tabWidth);
        // The tab is stretched to its width, but its letters are not.
        TextField& caption = tab->label();
        caption.pivotX = caption.width() / 2;
        caption.x += caption.pivotX;
        caption.y += 4;
        caption.scaleX = 1 / tab->scaleX;
        buttons_.push_back(tab);
    }
    select(options.selected);
}

void Tabs::select(int index) {
    selected_ = index;
    for (int i = 0; const auto& tab : buttons_) {
        const bool open = i++ == index;
        tab->setUpState(open ? "biaoti0000" : "biaoti0001");
        tab->label().style.color = open ? colour::kCream : 0xE0C698;
    }
}

Ptr<Tabs> tabs(Container& parent, const TabsOptions& options, std::function<void(int)> onChosen) {
    auto row = parent.add<Tabs>(options);
    row->chosen.connect(*row, std::move(onChosen));
    return row;
}

} // namespace iron::ui
