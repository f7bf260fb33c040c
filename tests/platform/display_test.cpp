/*
 * Exercises the display tree and what rests on it: touches, buttons, signals, clips, text and
 * scrolling. Input goes straight to the shared stage, which answers it at once, while anything
 * that takes time moves on only when a test steps the runtime. Nodes that a test leaves on the
 * stage remain there, and those added later lie above them and take the touches first. Listeners
 * are tied to an owner, and several tests end that owner, or the node being touched, in the middle
 * of a call.
 */
#include "platform/display.h"

#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace iron {
namespace {

using enum TouchPhase;

// Presses and lifts finger 0 at one point with no frame between the two.
void tap(Point at) {
    Stage::get().sendTouch(0, Began, at);
    Stage::get().sendTouch(0, Ended, at);
}

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Runtime::step();
    }
}

// Fractions are cut towards zero, not rounded. NaN gives 0, and values out of range stop at the
// nearest limit of int. Text keeps the digits needed to read the same value back, without an
// exponent and without a sign on zero.
TEST(Numbers, RealsBecomeIntegersWithoutSurprises) {
    EXPECT_EQ(toInt(3.9), 3);
    EXPECT_EQ(toInt(-3.9), -3);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-HUGE_VAL), std::numeric_limits<int>::min());
    EXPECT_EQ(numberText(1e21), "1000000000000000000000");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(textLength("铁誓关 ok"), 6);
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé关😀")), "aé关😀");
    // E5 85 opens a three-byte character that z cuts short. The two bytes become one replacement
    // mark, z itself is kept, and the stray FF gets a mark of its own.
    EXPECT_EQ(decodeUtf8("\xE5\x85z\xFF"), U"\uFFFDz\uFFFD");
}

TEST(Random, ASeedReplays) {
    Random::seed(7);
    const double first = Random::next();
    EXPECT_NE(Random::next(), first);
    Random::seed(7);
    EXPECT_EQ(Random::next(), first);
}

TEST(Bounds, TakeInHiddenChildrenAndFollowNestedTransforms) {
    const auto root = make<Container>();
    root->setScale(1.125);
    const auto figure = root->add<Container>();
    figure->moveTo({100, 50});
    figure->add<Quad>(20, 10);
    const auto hidden = figure->add<Quad>(10, 30);
    hidden->x = 40;
    hidden->visible = false;
    // The hidden quad counts, so the union spans 0 to 50 by 0 to 30 before the move to (100, 50).
    // The root's own scale plays no part, since the result is in the root's coordinates.
    EXPECT_EQ(figure->getBounds(*root), Rect(100, 50, 50, 30));

    figure->scaleX = -2;
    // Mirrored and doubled, 40 to 50 becomes -80 to -100, which the figure's x of 100 turns into
    // 20 and 0.
    EXPECT_EQ(hidden->getBounds(*root), Rect(0, 50, 20, 30));
    // The unscaled width is 50, so 25 needs a factor of 0.5, and the mirroring survives as the
    // minus sign.
    figure->setWidth(25);
    EXPECT_EQ(figure->scaleX, -0.5);

    const auto other = root->add<Container>();
    other->moveTo({70, 0});
    // At -0.5 the quad covers 75 to 80 in the root, which is 5 to 10 seen from a container at 70.
    EXPECT_EQ(hidden->getBounds(*other), Rect(5, 50, 5, 30));

    // A quarter turn about the quad's own origin sends its height of 30 to the left of x = 40, so
    // it covers 10 to 40.
    hidden->rotation = std::numbers::pi / 2;
    EXPECT_NEAR(hidden->bounds().x, 10, 1e-9);
    EXPECT_NEAR(hidden->width(), 30, 1e-9);
}

// A touch belongs to the node it began on, even after the finger leaves it, and its events rise to
// the parent. The transparent quad is hit, while the invisible one above it is passed over.
TEST(Touch, IsCapturedAndBubblesAndSkipsOnlyHiddenNodes) {
    const auto panel = Stage::get().add<Container>();
    const auto clear = panel->add<Quad>(100, 100);
    clear->alpha = 0;
    panel->add<Quad>(100, 100)->visible = false;
    std::vector<std::pair<TouchPhase, std::size_t>> seen;
    panel->touched.connect(*panel, [&](const TouchEvent& event) {
        EXPECT_EQ(event.touch.target.lock(), clear);
        seen.emplace_back(event.touch.phase, event.touches.size());
    });
    int taps = 0;
    clear->tapped.connect(*panel, [&] { ++taps; });

    Stage::get().sendTouch(1, Began, {10, 10});
    Stage::get().sendTouch(2, Began, {500, 500});
    Stage::get().sendTouch(1, Moved, {300, 300});
    Stage::get().sendTouch(1, Ended, {300, 300});
    // The second finger landed outside the panel, so its start is not heard here, yet it is
    // counted in the later events of the first.
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(Began, 1), std::pair(Moved, 2), std::pair(Ended, 2)));
    // The finger lifted away from the quad, so the touch was no tap.
    EXPECT_EQ(taps, 0);
    tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST(Button, MayDisposeItsOwnScreenWhichLivesToTheEndOfTheFrame) {
    const std::weak_ptr<Container> screen = Stage::get().add<Container>();
    Button& button = *screen.lock()->add<Button>(Texture::placeholder());
    std::string text = "not pressed";
    // The handler removes the screen that owns the button and then reads its own captured string.
    // Both must therefore outlast the call; the node itself goes only with the next step.
    button.pressed.connect(button, [&, kept = std::string(40, 'x')] {
        button.parent()->removeFromParent(true);
        text = kept;
    });
    tap({10, 10});
    EXPECT_EQ(text, std::string(40, 'x'));
    EXPECT_FALSE(screen.expired());
    step(1);
    EXPECT_TRUE(screen.expired());
}

TEST(Button, IsNotPressedThroughSomethingThatOpenedUnderTheFinger) {
    const auto button = Stage::get().add<Button>(Texture::placeholder());
    int presses = 0;
    button->pressed.connect(*button, [&] { ++presses; });
    Stage::get().sendTouch(0, Began, {10, 10});
    // The shade covers the button between press and lift, so the lift no longer lands on it and
    // must not count.
    const auto shade = Stage::get().add<Quad>(500, 500);
    Stage::get().sendTouch(0, Ended, {10, 10});
    shade->removeFromParent();
    Stage::get().sendTouch(0, Began, {10, 10});
    Stage::get().cancelTouches();
    EXPECT_EQ(presses, 0);
    tap({10, 10});
    EXPECT_EQ(presses, 1);
}

TEST(Signal, ListenersAttachOnceAndEndWithTheirOwner) {
    Signal<> signal;
    Owner first;
    auto second = std::make_unique<Owner>();
    std::string calls;
    // The same listener with the same owner is connected twice but must run once.
    for (int i = 0; i < 2; ++i) {
        signal.connect(first, [&] {
            // Ends the second owner while the signal is being sent, so its listener, though still
            // due, must be skipped.
            calls += "1";
            second.reset();
        });
    }
    signal.connect(*second, [&] { calls += "2"; });
    signal.emit();
    first.cancelCallbacks();
    signal.emit();
    EXPECT_EQ(calls, "1");
}

TEST(Clip, CountsWholeFramesOnlyWhileOnTheClock) {
    const auto clip = make<Clip>(Textures(4, Texture::placeholder()), 12);
    clip->loop = false;
    int completions = 0;
    clip->completed.connect(*clip, [&] { ++completions; });
    step(5);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->start();
    // Four pictures at 12 a second last a third of a second, or 10 steps at 30 a second. After 9
    // steps 3.6 pictures have passed, so the fourth one shows. The five steps before start do not
    // count.
    step(9);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isComplete());
    step(1);
    EXPECT_TRUE(clip->isComplete());
    step(20);
    EXPECT_EQ(completions, 1);

    clip->loop = true;
    clip->start();
    // 30005 steps are 12002 pictures at 12 a second, and 12002 modulo 4 is 2.
    step(30'005); // No drift in a long run.
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->dispose();
    EXPECT_FALSE(AnimationClock::contains(*clip));
}

TEST(AnimationClock, DelayedCallsRunOnGameTimeAndEndWithTheirOwner) {
    Owner kept;
    Owner ended;
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(AnimationClock::frame()); };
    AnimationClock::delayCall(kept, 0.15, note);
    AnimationClock::startTimer(kept, 100, note);
    AnimationClock::startTimer(ended, 50, note);
    ended.cancelCallbacks();
    Runtime::setForeground(false);
    step(10);
    Runtime::setForeground(true);
    step(10);
    // At 30 frames a second 100 ms is 3 frames, and 0.15 s is 4.5, rounded up to 5. The calls run
    // in order of time, not in the order they were asked for.
    EXPECT_THAT(frames, testing::ElementsAre(3, 5));
}

TEST(TextField, WrapsBeforeWordsNeverBeforePunctuationAndShrinksToFit) {
    const TextStyle style{.size = 20};
    EXPECT_EQ(measureText("一二三四", style), Size(80, 24));
    // The comma may not open a line, so it takes the character before it along: three characters
    // on each line, 60 wide and two lines of 24 high.
    EXPECT_EQ(measureText("一二三四，五", style, 80), Size(60, 48));
    EXPECT_EQ(measureText("一二三10000", style, 80).width, 60);
    const auto field = make<TextField>(100, 20, "一二三四五六七八九十", style);
    // Ten characters of 20 need 200, so the text shrinks to half to fit, while the field keeps its
    // own box.
    EXPECT_EQ(field->textBounds().width, 100);
    EXPECT_EQ(field->bounds(), Rect(0, 0, 100, 20));
}

TEST(TextInput, EditsByCharacterAndKeepsTheKeysFromTheGame) {
    Stage& stage = Stage::get();
    const auto input = stage.add<TextInput>(200, 40);
    input->maxChars = 4;
    int gameKeys = 0;
    stage.keyDown.connect(*input, [&](const KeyEvent&) { ++gameKeys; });
    tap({10, 10});
    // The line break is dropped and the limit of 4 cuts the rest to 关羽ab. Two steps left put the
    // caret after 羽, which the backspace removes and 公 replaces.
    stage.sendText("关\n羽abc");
    for (const int code : {Key::LEFT, Key::LEFT, Key::BACKSPACE}) {
        stage.sendKey({code}, true);
    }
    stage.sendText("公");
    EXPECT_EQ(input->text(), "关公ab");
    EXPECT_EQ(gameKeys, 0);

    stage.add<Quad>(500, 500); // A dialog's shade.
    // With the input covered, the key leaves its text alone and reaches the game.
    stage.sendKey({Key::BACKSPACE}, true);
    EXPECT_EQ(input->text(), "关公ab");
    EXPECT_EQ(gameKeys, 1);
}

TEST(ScrollContainer, ADragIsNoTapAndComesToRestOnAPage) {
    Stage& stage = Stage::get();
    const auto list = stage.add<ScrollContainer>(100, 100, ScrollContainer::Axis::Horizontal);
    list->pageSize = 100;
    const auto pages = list->content().add<Quad>(300, 100);
    int taps = 0;
    pages->tapped.connect(*pages, [&] { ++taps; });
    stage.sendTouch(0, Began, {90, 50});
    stage.sendTouch(0, Moved, {30, 50});
    step(10);
    stage.sendTouch(0, Ended, {30, 50});
    step(30);
    // The drag of 60 passed half of the 100 wide page, so the list settles on the second page.
    EXPECT_EQ(list->position(), 100);
    EXPECT_FALSE(list->isScrolling());
    tap({150, 50}); // The content is there, but clipped.
    EXPECT_EQ(taps, 0);
    tap({50, 50});
    EXPECT_EQ(taps, 1);
    list->scrollTo(999);
    // The content of 300 in a view of 100 can scroll no further than 200, which is page 2 counted
    // from 0.
    EXPECT_EQ(list->page(), 2);
}

TEST(ScrollContainer, TakesTheNextFingerAfterTheDraggedRowIsGone) {
    Stage& stage = Stage::get();
    const auto list = stage.add<ScrollContainer>(100, 100, ScrollContainer::Axis::Vertical);
    list->setContentLength(500);
    const auto row = list->content().add<Quad>(100, 100);
    stage.sendTouch(0, Began, {50, 90});
    stage.sendTouch(0, Moved, {50, 60});
    row->removeFromParent(true);
    stage.sendTouch(0, Ended, {50, 60});
    EXPECT_FALSE(list->isScrolling());
    stage.sendTouch(1, Began, {50, 90});
    stage.sendTouch(1, Moved, {50, 70});
    // The first drag moved the list by 30 and the second adds 20. The second works only if the
    // first finger was let go, although the row it had touched was gone.
    EXPECT_EQ(list->position(), 50);
}

} // namespace
} // namespace iron
