/*
 * Opens the game's window through SDL and joins it to the stage. Queued events are turned into
 * touches, keys, text or runtime signals, and afterwards the input method is matched to the
 * stage's focus. Drawing and presenting are separate steps, so a frame can be read back in
 * between. One matrix, worked out anew from the current output size, serves drawing, touches and
 * the input method's box, so they agree after the window is resized.
 */
#include "platform/window.h"

#include "platform/numbers.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/text_input.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <malloc.h>

#include <cstdio>
#include <map>

namespace iron {
namespace {

// Finger ids are masked to 0 or more, so the mouse cannot be mistaken for one.
constexpr int kMouseTouch = -1;
constexpr Size kSmallestWindow{480, 320};
constexpr int kLargestWindowSide = 8192;

// Adds SDL's latest error, so call it before another SDL call can replace that.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Letters go by their place on the keyboard only where the layout has no Latin letter there.
int keyCode(const SDL_Keysym& key) {
    // clang-format off
    static const std::map<SDL_Keycode, int> kNamed{
        {SDLK_BACKSPACE, Key::BACKSPACE}, {SDLK_TAB, Key::TAB}, {SDLK_RETURN, Key::ENTER},
        {SDLK_LSHIFT, Key::SHIFT}, {SDLK_RSHIFT, Key::SHIFT}, {SDLK_LCTRL, Key::CONTROL},
        {SDLK_RCTRL, Key::CONTROL}, {SDLK_CAPSLOCK, Key::CAPS_LOCK}, {SDLK_SPACE, Key::SPACE},
        {SDLK_PAGEUP, Key::PAGE_UP}, {SDLK_PAGEDOWN, Key::PAGE_DOWN}, {SDLK_END, Key::END},
        {SDLK_HOME, Key::HOME}, {SDLK_LEFT, Key::LEFT}, {SDLK_UP, Key::UP}, {SDLK_RIGHT, Key::RIGHT},
        {SDLK_DOWN, Key::DOWN}, {SDLK_INSERT, Key::INSERT}, {SDLK_DELETE, Key::DELETE},
        {SDLK_KP_0, Key::NUMPAD_0}, {SDLK_KP_MULTIPLY, Key::NUMPAD_MULTIPLY}, {SDLK_KP_PLUS, Key::NUMPAD_ADD},
        {SDLK_KP_ENTER, Key::NUMPAD_ENTER}, {SDLK_KP_MINUS, Key::NUMPAD_SUBTRACT},
        {SDLK_KP_PERIOD, Key::NUMPAD_DECIMAL}, {SDLK_KP_DIVIDE, Key::NUMPAD_DIVIDE},
        {SDLK_LEFTBRACKET, Key::LEFT_SQUARE_BRACKET}, {SDLK_RIGHTBRACKET, Key::RIGHT_SQUARE_BRACKET}};
    // Keys whose codes follow one another both in SDL and in Key, so an offset is enough: SDLK_c
    // gives Key::A + 2.
    struct Run { SDL_Keycode first, last; int code; };
    static constexpr Run kRuns[]{
        {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::DIGIT_0}, {SDLK_KP_1, SDLK_KP_9, Key::NUMPAD_1},
        {SDLK_F1, SDLK_F12, Key::F1}, {SDLK_F13, SDLK_F15, Key::F13}};
    // clang-format on
    for (const Run& run : kRuns) {
        if (key.sym >= run.first && key.sym <= run.last) {
            return run.code + (key.sym - run.first);
        }
    }
    if (const auto found = kNamed.find(key.sym); found != kNamed.end()) {
        return found->second;
    }
    // On a Russian layout the key in the place of A types another letter, yet still counts as
    // Key::A. What matches nothing becomes Key::ANY, which deliverKey drops.
    const bool letterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return letterPlace ? Key::A + (key.scancode - SDL_SCANCODE_A) : Key::ANY;
}

void paste() {
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    Stage::get().sendText(text.get());
}

/// Left to itself the allocator would keep the memory of every picture that has ever been released, and give
/// each thread that unpacks pictures or draws them an arena of its own that keeps what it once held.
void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    // Blocks from 256 KB up get a mapping of their own, which goes back to the system as soon as
    // they are freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// Before any thread starts.
[[maybe_unused]] const bool kAllocatorReady = (returnLargeBlocksToTheSystem(), true);

void startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise a finger would arrive twice, once as itself and once as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Leaves Ctrl+C to end the process as usual instead of becoming a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("there is no display");
    }
    // With no display SDL falls back on a driver that shows nothing; nobody could play that, or close it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reads the environment, so a driver that was asked for by name, there or above,
    // is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display");
    }
    // SDL may switch text input on when video starts; followFocus turns it on once a field has the
    // focus.
    SDL_StopTextInput();
}

} // namespace

Window::Window(const WindowOptions& options)
    : window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    startVideo(options.offscreen);
    Size size = options.size;
    // If the desktop's size cannot be read, the size from the options stays.
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt(size.width), toInt(size.height), flags));
    if (!window_) {
        fail("cannot open a window");
    }
    // An icon that cannot be loaded is no reason to fail: the window goes without. SDL keeps its
    // own copy, so the surface can be freed at once.
    if (SDL_Surface* icon = options.icon.empty() ? nullptr : IMG_Load(options.icon.c_str())) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowMinimumSize(window_.get(), toInt(kSmallestWindow.width), toInt(kSmallestWindow.height));
    // Offscreen there is no display to wait for, so frames are not held to a refresh rate.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        fail("cannot draw");
    }
    painter_ = std::make_unique<Painter>(renderer_.get());
    // Taken from the size asked for. When the window is resized later, this class changes only the
    // scale in stageToOutput.
    Stage::get().screenSize = screenSizeFor(size);
}

// Defined here because deleting the painter needs its complete type. Members are destroyed in
// reverse order, so the painter goes before the renderer and the renderer before the window.
Window::~Window() = default;

Size Window::screenSizeFor(Size window) {
    // A window of 2000x900 is too wide and gives 1600x900; one of 1000x1000 is too tall and gives
    // 1000x667. 1280x720 stays as it is.
    return {std::min(window.width, std::round(window.height * 16 / 9)),
            std::min(window.height, std::round(window.width * 2 / 3))};
}

Size Window::parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char more = 0;
    // Five digits at most keep the numbers from overflowing an int. The last %c catches anything
    // after the size: "1280x720p" reads three items instead of two and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 ||
        width < kSmallestWindow.width || height < kSmallestWindow.height ||
        std::max(width, height) > kLargestWindowSide) {
        throw std::invalid_argument(fmt::format("\"{}\" is no size like 1280x720, from {}x{} up", text,
                                                kSmallestWindow.width, kSmallestWindow.height));
    }
    return {width, height};
}

Size Window::outputSize() const {
    // Should the query leave these untouched, the scale is still above 0, so toStage can invert
    // the matrix.
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

Matrix Window::stageToOutput() const {
    const Size output = outputSize();
    const Size screen = Stage::get().screenSize;
    // The smaller ratio fits the whole stage in, and the rest is split into equal bars. A 1280x720
    // stage in a 1920x1200 output is scaled by 1.5, with bars of 60 pixels above and below.
    // Rounding puts the stage's corner on a whole pixel.
    const double scale = std::min(output.width / screen.width, output.height / screen.height);
    return {.a = scale,
            .d = scale,
            .tx = std::round((output.width - screen.width * scale) / 2),
            .ty = std::round((output.height - screen.height * scale) / 2)};
}

Point Window::toStage(double fractionX, double fractionY) const {
    // Fractions spare the callers from knowing the output's pixels, which can outnumber the
    // window's units on a dense display. A point on the bars lands outside the stage's rectangle.
    const Size output = outputSize();
    return stageToOutput().inverted().apply(Point{fractionX * output.width, fractionY * output.height});
}

void Window::deliverEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Runtime::guarded([&] { deliver(event); });
    }
    // Done after the queue is empty, since any of these events may have moved the focus.
    followFocus();
}

void Window::deliver(const SDL_Event& event) {
    Stage& stage = Stage::get();
    const auto sendFinger = [&](TouchPhase phase) {
        // SDL's ids have 64 bits; the low 31 are kept, which cannot be negative.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
        stage.sendTouch(id, phase, toStage(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
    case SDL_QUIT:
        return Runtime::closeRequested.emit();
    case SDL_WINDOWEVENT:
        return deliverWindowEvent(event);
    case SDL_RENDER_DEVICE_RESET:
        return restoreTextures();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return deliverMouse(event);
    case SDL_FINGERDOWN:
        return sendFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return sendFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return sendFinger(TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return deliverKey(event);
    case SDL_TEXTINPUT:
        return stage.sendText(event.text.text);
    case SDL_TEXTEDITING:
        // Text that the input method is still composing goes only to the focused field; once
        // finished it arrives as SDL_TEXTINPUT.
        if (TextInput* input = stage.focus()) {
            input->setComposition(event.edit.text);
        }
        return;
    default:
        return;
    }
}

void Window::deliverMouse(const SDL_Event& event) {
    int width = 1;
    int height = 1;
    // Mouse positions come in window units, not output pixels, so they are divided by the window's
    // own size.
    SDL_GetWindowSize(window_.get(), &width, &height);
    const auto send = [&](TouchPhase phase, double x, double y) {
        Stage::get().sendTouch(kMouseTouch, phase, toStage(x / width, y / height));
    };
    if (event.type == SDL_MOUSEMOTION) {
        send(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        send(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
             event.button.y);
        // A click can move the focus, so the input method is switched before the next queued
        // event, which may already be text.
        followFocus();
    }
}

void Window::deliverKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // Holding the key down signals only once.
        if (down && !event.key.repeat) {
            Runtime::backKey.emit();
        }
    } else if (down && key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        // Reached with Ctrl or the GUI key, which is Command on a Mac. This press is not sent on
        // as a key.
        paste();
    } else if (const int code = keyCode(key); code != Key::ANY) {
        Stage::get().sendKey({code, (key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CAPS) != 0}, down);
    }
}

void Window::deliverWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return Runtime::setForeground(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Runtime::setForeground(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Once the focus is gone a release may go to another window, which would leave a touch
        // held down.
        return Stage::get().cancelTouches(); // SDL itself releases the keys.
    default:
        return;
    }
}

void Window::followFocus() {
    // An input method that stayed on would swallow the keys that steer the hero.
    const TextInput* input = Stage::get().focus();
    if (!input) {
        if (SDL_IsTextInputActive()) {
            SDL_StopTextInput();
        }
        return;
    }
    const Rect box = stageToOutput().apply(input->getBounds(nullptr));
    const SDL_Rect pixels{toInt(box.x), toInt(box.y), toInt(box.width), toInt(box.height)};
    // Tells the input method where the text is, so that its candidates can appear beside it. Set
    // on every call, because the field or the window may have changed while input was on.
    SDL_SetTextInputRect(&pixels);
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    }
}

int Window::draw() {
    Stage& stage = Stage::get();
    const Matrix toOutput = stageToOutput();
    painter_->begin(toOutput.apply(Rect{0, 0, stage.screenSize.width, stage.screenSize.height}));
    Runtime::guarded([&] { stage.draw(*painter_, toOutput, 1); });
    painter_->end();
    return painter_->drawCalls();
}

void Window::present() {
    // Waits for the display's refresh when the renderer was made with vsync.
    SDL_RenderPresent(renderer_.get());
}

void Window::finish() {
    // Reading a pixel back forces the queued drawing to be completed first; its value is not used.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::screenshot(const std::filesystem::path& file) {
    // Drawn afresh and not presented, because the back buffer's contents are undefined after a
    // present.
    draw();
    const Size size = outputSize();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{
        SDL_CreateRGBSurfaceWithFormat(0, toInt(size.width), toInt(size.height), 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface};
    // The checks run in order and stop at the first that fails, so the error that fail adds
    // belongs to that step.
    if (!picture ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                             picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        fail("cannot write " + file.string());
    }
}

void Window::restoreTextures() {
    painter_->reset();
}

} // namespace iron
