#pragma once

#include "platform/geometry.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace iron {

class Painter;

struct WindowOptions {
    std::string title;
    std::filesystem::path icon;
    Size size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< Draws with no display.
};

/// The device that the game runs on. It shows the stage, letterboxed, and feeds it mouse, touch and keys.
class Window {
public:
    /// Sets the stage's size, or throws with the reason why there can be no window.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The stage's size in a window: grounds and backdrops cover the shapes from 3:2 to 16:9 and no others.
    static Size screenSizeFor(Size window);
    /// Reads "1280x720"; throws for anything else.
    static Size parseSize(const std::string& text);

    void deliverEvents();
    /// Gives the number of draw calls.
    int draw();
    void present();
    /// Waits until the GPU has finished what was drawn.
    void finish();
    /// Draws the stage and writes it as a PNG file, or throws.
    void screenshot(const std::filesystem::path& file);
    /// Sends every picture to the GPU again, which has lost them.
    void restoreTextures();

private:
    Size outputSize() const;
    /// From the stage's pixels to the window's.
    Matrix stageToOutput() const;
    /// A point given in fractions of the window, on the stage.
    Point toStage(double fractionX, double fractionY) const;
    void deliver(const SDL_Event& event);
    void deliverMouse(const SDL_Event& event);
    void deliverKey(const SDL_Event& event);
    void deliverWindowEvent(const SDL_Event& event);
    void followFocus();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<Painter> painter_;
};

} // namespace iron
