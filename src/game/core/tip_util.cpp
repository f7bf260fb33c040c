/*
 * Shows the short toast, the message, question and quantity boxes, and the waiting spinner, which
 * share one shade over the view. They live in a single Layer that initView builds on the engine,
 * so it must run before anything is shown or hidden; isInit, isBoxOpen and update may be called
 * earlier. A button press goes through answer, which closes the boxes and then runs the stored
 * callbacks. update, called once a frame, counts the spinner down and fades the toast, so both
 * times are measured in frames.
 */
#include "game/core/tip_util.h"

#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "platform/http.h"
#include "platform/utf8.h"

namespace iron {
namespace {

using Callback = TipUtil::Callback;

constexpr double kBoxShade = 0.5;
constexpr double kWaitShade = 0.7;
// A toast stands in full for 15 frames, then loses 0.03 of its alpha a frame until it falls below
// 0.1, which takes about 30 more.
constexpr int kToastFrames = 15;
constexpr double kToastFade = 0.03;
constexpr double kToastGone = 0.1;
constexpr int kLongestCentredText = 13;
constexpr int kMostUnits = 100;

/// A dialog is built around its origin, which lies at the centre of the screen.
Ptr<Container> addDialog(const std::string& name) {
    auto dialog = GameEngine::_instance->add<Container>();
    dialog->name = name;
    dialog->visible = false;
    dialog->moveTo({Consts::viewWidth() / 2, Consts::viewHeight() / 2});
    return dialog;
}

Ptr<TextField> addText(Container& dialog, const std::string& name, double y, Size box, double size = 30) {
    return ui::label(
        dialog,
        {.at = {0, y}, .box = box, .size = size, .color = ui::colour::kCream, .centred = true, .name = name});
}

/// A framed text with one or two buttons, and what they are to do.
struct Box {
    Ptr<Container> node;
    Ptr<TextField> text;
    std::vector<Callback> onOk;
    std::vector<Callback> onCancel;

    Box(const std::string& name, Size size, double textY, Size textBox) : node(addDialog(name)) {
        // Half the size back from the origin, so a frame of 500 by 300 starts at (-250, -150) and
        // its middle lies at the screen's centre.
        node->addChild(GetTipKuang(size.width, size.height))->moveTo({-size.width / 2, -size.height / 2});
        text = addText(*node, "text", textY, textBox);
    }

    void addOk(Point at, double scale = 1);
    void addCancel(Point at, double scale = 1);
    void close() {
        node->visible = false;
        onOk.clear();
        onCancel.clear();
    }
};

/// The box in which a number of units is chosen.
struct QuantityBox : Box {
    Ptr<TextField> count = addText(*node, "manytxt", -50, {100, 40});
    Ptr<TextField> cost = addText(*node, "xiaohaotext", 40, {250, 40}, 25);
    Ptr<Image> track =
        ui::picture(*node, {.texture = "huakuaidi0000", .at = {0, -10}, .centred = true, .name = "huadi"});
    Ptr<Image> fill =
        ui::picture(*node, {.texture = "huaitiao0000", .at = {0, -10}, .centred = true, .name = "latiao"});
    Ptr<Image> knob = ui::picture(*node, {.texture = "huakuai0000", .at = {0, -10}, .name = "huakuai"});
    // The range of the knob's centre, half a knob in from either end of the track, so that the
    // knob never hangs over.
    double min = track->x + knob->width() / 2;
    double max = track->x + track->width() - knob->width() / 2;
    int unitCost = 0;
    int unitCount = 0;

    QuantityBox() : Box("addtip", {580, 320}, -105, {210, 40}) {
        addOk({-110, 100}, 0.9);
        addCancel({110, 100}, 0.9);
        // From here on the knob's x is its centre, which is what min and max are measured for.
        knob->centrePivot();
        knob->touched.connect(*knob, [this](const TouchEvent& event) {
            const double x = event.touch.location(*node).x;
            // Both ends are left out: x equal to max would give 101 units. A finger beyond the
            // track leaves the knob where it last was.
            if (event.touch.phase == TouchPhase::Moved && x > min && x < max) {
                slideTo(x);
            }
        });
    }

    void slideTo(double x) {
        knob->x = x;
        fill->setWidth(x - fill->x);
        // Runs from 1 to 100. With min -130 and max 130, x = 0 is half way and gives 51, while min
        // itself gives 1.
        TipUtil::Addnum = toInt((x - min) / (max - min) * kMostUnits) + 1;
        // Multiplied in 64 bits, since a unit cost of 30,000,000 times 100 would overflow an int.
        cost->text = "花费点券:" + std::to_string(std::int64_t{unitCost} * TipUtil::Addnum);
        count->text = std::to_string(std::int64_t{unitCount} * TipUtil::Addnum);
    }
};

/// Members stand in drawing order.
struct Layer {
    Ptr<Quad> shade = GameEngine::_instance->add<Quad>(Consts::viewWidth(), Consts::viewHeight(), 0x000000);
    Ptr<Container> toast = addDialog("tip1");
    Box message{"tip2", {500, 300}, -60, {410, 140}};
    Box question{"tip3", {500, 300}, -60, {410, 140}};
    QuantityBox quantity;
    Ptr<Container> spinner = addDialog("waittip");

    Ptr<TextField> toastText;
    int toastFrames = 0;
    Ptr<Clip> dragon;
    Ptr<TextField> seconds;

    Layer() {
        shade->name = "shade";
        hideShade();
        toast->touchable = false;
        ui::picture(*toast, {.texture = "tipkuang0000", .size = {552, 72}, .centred = true});
        toastText = addText(*toast, "text", 0, {500, 40});
        message.addOk({0, 60});
        question.addOk({-100, 60});
        question.addCancel({100, 60});

        dragon = spinner->add<Clip>(assets().textures("long"), kFramesPerSecond);
        dragon->name = "long";
        ui::centreAt(*dragon, {0, -30});
        // Laid out from measured bounds, so the order counts: the caption goes under the dragon,
        // and the seconds go to the right of the caption at its height.
        const auto caption = ui::picture(
            *spinner,
            {.texture = "qingdengdai0000", .at = {0, dragon->bounds().bottom() + 20}, .centred = true});
        seconds = addText(*spinner, "waittxt", caption->bounds().centre().y, {60, 30}, 25);
        seconds->x = caption->bounds().right();
    }

    // The toast is left out, as it takes no touches and needs no reply.
    bool boxOpen() const { return message.node->visible || question.node->visible || quantity.node->visible; }
    bool modal() const { return boxOpen() || spinner->visible; }

    void showShade(bool visible, double alpha) const {
        shade->visible = visible;
        shade->alpha = alpha;
    }

    /// Unless a box or the spinner still needs it to keep touches from the world.
    void hideShade() const {
        // A shade that was off stays off, so a box opened without one does not gain it here. The
        // spinner's darker shade wins over a box's.
        showShade(modal() && shade->visible, spinner->visible ? kWaitShade : boxOpen() ? kBoxShade : 0);
    }

    void open(Box& box, std::string_view text, bool withShade, Callback onOk, Callback onCancel) const {
        // Sent while this box is still hidden, so a listener that asks isBoxOpen hears of earlier
        // boxes alone, and one that calls hideHandler closes those without losing this one or its
        // callbacks.
        TipUtil::boxOpening.emit();
        TipUtil::Addnum = 1;
        box.text->text = text;
        box.node->visible = true;
        showShade(withShade, kBoxShade);
        box.onOk.push_back(std::move(onOk));
        box.onCancel.push_back(std::move(onCancel));
    }

    void fadeToast() {
        if (toastFrames < kToastFrames) {
            ++toastFrames;
        } else if (toast->alpha -= kToastFade; toast->alpha < kToastGone) {
            toast->visible = false;
            hideShade();
        }
    }
};

// Built in place and not moved afterwards, because the button and knob handlers keep pointers to
// the boxes inside it.
std::optional<Layer> layer;

/// The callbacks are a copy: closing the boxes clears the lists, and a callback may open a box again.
void answer(std::vector<Callback> callbacks) {
    // Closing leaves Addnum alone, so the callbacks can still read the number chosen.
    TipUtil::hideHandler();
    for (const Callback& callback : callbacks) {
        // A callback may be empty, as the cancel one of getTip2 is.
        if (callback) {
            callback();
        }
    }
}

void Box::addOk(Point at, double scale) {
    ui::button(*node, {.label = "确定", .at = at, .scale = scale, .centred = true, .name = "btnOk"}, [this] {
        // Asked before answer, which hides the question.
        if (layer->question.node->visible) {
            TipUtil::okbtndo.emit();
        }
        answer(onOk);
    });
}

void Box::addCancel(Point at, double scale) {
    ui::button(*node, {.label = "取消", .at = at, .scale = scale, .centred = true, .name = "btnNo"},
               [this] { answer(onCancel); });
}

/// The screen that meets a time-out with a box of its own.
struct TimeOutAnswer {
    std::weak_ptr<const void> owner;
    Callback answer;
};
TimeOutAnswer timeOutAnswer;

/// A purchase or a gift code may still go through, so these screens wait for as long as it can.
bool waitsForAnswer() {
    const std::string world = ChangeWorld::runningKey();
    return (world == ChangeWorld::SHOP_WORLD || world == ChangeWorld::SETPANEL_WORLD) && Http::pending() > 0;
}

void countDown() {
    // The text changes once a second. At 30 frames a second, a wait of 90 would show 2 at 60
    // frames left and 1 at 30.
    if (--TipUtil::waittime % kFramesPerSecond == 0) {
        layer->seconds->text = std::to_string(TipUtil::waittime / kFramesPerSecond);
    }
    if (TipUtil::waittime > 0) {
        return;
    }
    if (waitsForAnswer()) {
        // The spinner stays up and a full wait begins again, for as long as requests are pending
        // in these worlds.
        TipUtil::waittime = TipUtil::kWaitFrames;
        return;
    }
    // Raised before waitEnded is emitted, so a listener can tell a time-out from a wait that was
    // answered. hideHandler and the next getWaitTip lower it.
    TipUtil::isnonet = true;
    TipUtil::HideWaitTip();
    if (!timeOutAnswer.owner.expired()) {
        // A copy: the answer may hand the time-outs to another.
        const Callback answer = timeOutAnswer.answer;
        return answer();
    }
    TipUtil::getTip2(TipUtil::kTimeOutText);
}

} // namespace

void TipUtil::initView() {
    if (!layer) {
        layer.emplace();
    }
}

bool TipUtil::isInit() {
    return layer.has_value();
}

void TipUtil::update() {
    if (layer && layer->spinner->visible) {
        countDown();
    }
    if (layer && layer->toast->visible) {
        layer->fadeToast();
    }
}

void TipUtil::getTip1(std::string_view text, bool shade) {
    // With the quantity box open, Addnum holds the player's choice, and a passing toast must not
    // reset it.
    if (!layer->quantity.node->visible) {
        Addnum = 1;
    }
    // A box or the spinner keeps the shade it has. Otherwise alpha is still 0 from the last
    // hideShade, so the toast's shade holds back touches without darkening the view.
    if (!layer->modal()) {
        layer->shade->visible = shade;
    }
    layer->toastText->text = text;
    layer->toast->visible = true;
    layer->toast->alpha = 1;
    // A toast that comes during another replaces its text and starts the time afresh.
    layer->toastFrames = 0;
}

void TipUtil::getTip2(std::string_view text, bool shade, Callback onOk) {
    // Set at each call, because the same field serves short and long texts in turn.
    layer->message.text->style.hAlign =
        textLength(text) > kLongestCentredText ? HAlign::Left : HAlign::Center;
    layer->open(layer->message, text, shade, std::move(onOk), {});
}

void TipUtil::getTip3(std::string_view text, bool shade, Callback onOk, Callback onCancel) {
    // A long text that brings its own line breaks is centred, unlike in getTip2.
    const bool paragraph = textLength(text) > kLongestCentredText && text.find('\n') == text.npos;
    layer->question.text->style.hAlign = paragraph ? HAlign::Left : HAlign::Center;
    layer->open(layer->question, text, shade, std::move(onOk), std::move(onCancel));
}

void TipUtil::getaddTip(std::string_view text, int unitCost, int unitCount, bool shade, Callback onOk,
                        Callback onCancel) {
    QuantityBox& box = layer->quantity;
    box.unitCost = unitCost;
    box.unitCount = unitCount;
    // Follows the unit values, from which it writes both labels. With a cost of 20 for 5 units,
    // the box opens on 20 and 5.
    box.slideTo(box.min);
    layer->open(box, text, shade, std::move(onOk), std::move(onCancel));
}

// Closes the three boxes together and drops their callbacks unrun. The toast and the spinner stay.
void TipUtil::hideHandler() {
    isnonet = false;
    layer->message.close();
    layer->question.close();
    layer->quantity.close();
    layer->hideShade();
}

bool TipUtil::isBoxOpen() {
    return layer && layer->boxOpen();
}

void TipUtil::answerTimeOuts(const Owner& owner, Callback answer) {
    timeOutAnswer = {owner.token(), std::move(answer)};
}

void TipUtil::getWaitTip() {
    // A second request joins the running wait and does not lengthen it.
    if (layer->spinner->visible) {
        return;
    }
    isnonet = false;
    layer->showShade(true, kWaitShade);
    layer->dragon->start();
    layer->spinner->visible = true;
    waittime = kWaitFrames;
    layer->seconds->text = std::to_string(waittime / kFramesPerSecond);
}

void TipUtil::HideWaitTip() {
    layer->dragon->halt();
    layer->spinner->visible = false;
    layer->hideShade();
    waittime = 0;
    // Comes last, when the spinner is gone and waittime is 0, so a listener may begin a new wait.
    // It is sent even if no spinner was showing.
    waitEnded.emit();
}

} // namespace iron
