/*
 * Owns the SDL window, its OpenGL ES context and the pointer's picture. Open makes window and
 * context at once, while OpenOffscreen gives the renderer a function that makes them on demand.
 * Mode, pointer capture, cursor picture and vertical sync are stored first and passed to SDL only
 * while the window is on a display, so they can be read back either way. PumpEvents forwards what
 * the system sent and then refreshes the screen size; Present shows the finished picture.
 */
#include "engine/platform/Window.h"

#include "engine/core/FatalError.h"
#include "engine/core/Lists.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstring>
#include <set>
#include <tuple>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

/// The system's font lookup and its message bus keep their caches for the life of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif

namespace Window {
namespace {

constexpr Vec2i kSmallestSize{640, 360};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
SDL_Cursor* cursor = nullptr;
TexturePtr cursorPicture;
// An offscreen context sets `window` and `context` too, so this flag, not a null check, tells
// whether there is something to show.
bool isOnDisplay = false;
bool isPointerCaptured = false;
bool hasVerticalSync = false;
// The mode last asked for, which may differ from what the window has now; SetMode compares new
// wishes with it.
struct Mode {
    Vec2i size;
    bool isFullScreen = false;
    int refreshRate = 0;

    bool operator==(const Mode&) const = default;
} mode;

void SetHints() {
    // Otherwise SDL would catch interrupt and terminate signals and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches and mouse each have their own events; without these two hints SDL would also imitate
    // one with the other, and a tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Buttons are named by position, not by their printed label. HandlePadButton relies on this
    // when it takes A for the south button.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // The captured look reads the pointer's moves and puts it back in the middle each time, since raw motion is not
    // delivered everywhere (remote desktops, virtual machines), and without it the look would stop at the edge.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "1");
}

bool CreateWindowAndContext(const std::string& title, Vec2i size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context;
}

/// With no display to be found, SDL falls back on drivers that show nothing.
bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

void ReadSize() {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::SetSize(size);
}

std::vector<SDL_DisplayMode> DisplayModes() {
    const int display = isOnDisplay ? SDL_GetWindowDisplayIndex(window) : -1;
    // Without a display, or when SDL reports an error as a negative count, the list is empty.
    std::vector<SDL_DisplayMode> modes(display < 0 ? 0 : std::max(SDL_GetNumDisplayModes(display), 0));
    for (int i = 0; i < Count(modes); ++i) SDL_GetDisplayMode(display, i, &modes[i]);
    return modes;
}

/// The desktop's own mode needs no switch; any other is a real one.
void EnterFullScreen() {
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop);
    // A rate of 0 fits any desktop rate. On a 1920 by 1080 desktop at 60 Hz, asking for that size
    // at 0 or 60 needs no switch, but at 144 it does.
    const bool isDesktopMode =
        mode.size == Vec2i(desktop.w, desktop.h) && (mode.refreshRate == 0 || mode.refreshRate == desktop.refresh_rate);
    const SDL_DisplayMode wanted{0, mode.size.x, mode.size.y, mode.refreshRate, nullptr};
    // The mode has to be chosen before the window goes full screen. If either call fails, the
    // window still fills the screen in the desktop's mode.
    if (isDesktopMode || SDL_SetWindowDisplayMode(window, &wanted) != 0 ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// The surface only borrows the pixels, so `bitmap` is taken by value and lives until SDL has made
// its own cursor from them.
SDL_Cursor* CreateCursor(Bitmap bitmap, Vec2i hotSpot) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.Width(), bitmap.Height(), 32,
                                           bitmap.Width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* made = surface ? SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y) : nullptr;
    SDL_FreeSurface(surface);
    return made;
}

}  // namespace

void Open(const std::string& title, Vec2i size) {
    Device::KeepLittleFreeMemory();
    SetHints();
    // The driver is known only once video is initialised, so the check for a real display comes
    // second.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasRealDisplay()) {
        throw FatalError("There is no display to open a window on.");
    }
    // Pads are optional: a failure here does not keep the window from opening.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!CreateWindowAndContext(title, size, SDL_WINDOW_RESIZABLE)) {
        throw FatalError(fmt::format("This display cannot draw OpenGL ES 3.0 ({}).", SDL_GetError()));
    }
    isOnDisplay = true;
    mode = {size};
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_StopTextInput();
    // Applies a wish made before the window existed. It must follow `isOnDisplay = true`, or the
    // call would only store the value again.
    SetVerticalSync(hasVerticalSync);
    ReadSize();
    Renderer::SetContextSource([] { return true; });
}

void OpenOffscreen(Vec2i size) {
    Device::KeepLittleFreeMemory();
    Screen::SetSize(size);
    // `size` is captured by value because the function is called after OpenOffscreen has returned.
    Renderer::SetContextSource([size] {
        SetHints();
        // Override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // An existing context answers true at once, so asking again makes no second window.
        return context || (SDL_Init(SDL_INIT_VIDEO) == 0 && CreateWindowAndContext("", size, 0));
    });
}

void Close() {
#if defined(__SANITIZE_ADDRESS__)
    // Once the graphics driver is unloaded, what only it still held would all seem leaked at exit.
    if (context) __lsan_do_leak_check();
#endif
    // The order matters: the SDL cursor is released only while `isOnDisplay` holds, and the
    // renderer shuts down while its context still exists.
    SetCursor(nullptr);
    Renderer::Shutdown();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    isOnDisplay = false;
    SDL_Quit();
}

bool IsOnDisplay() { return isOnDisplay; }

void PumpEvents() {
    if (!isOnDisplay) return;
    for (SDL_Event event; SDL_PollEvent(&event);) HandleSystemEvent(event);
    // Read after the events, since a resize may have been among them.
    ReadSize();
}

void Present() {
    if (isOnDisplay) SDL_GL_SwapWindow(window);
}

void SetPointerCaptured(bool isCaptured) {
    // The wish is stored even without a display. An unchanged one stops here, so repeated calls
    // neither move the pointer nor discard motion.
    if (std::exchange(isPointerCaptured, isCaptured) == isCaptured || !isOnDisplay) return;
    SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);
    if (!isCaptured) return SDL_WarpMouseInWindow(window, Screen::Width() / 2, Screen::Height() / 2);
    // Moves made while the pointer was free, and its way back to the middle, are no look.
    SDL_PumpEvents();
    // Flushing removes only what is already queued, which is why the pump comes first. Other kinds
    // of event stay for PumpEvents.
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

bool HasFocus() { return !isOnDisplay || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS); }

bool IsPointerCaptured() { return isPointerCaptured; }

void SetCursor(TexturePtr picture, Vec2i hotSpot) {
    cursorPicture = std::move(picture);
    if (!isOnDisplay) return;
    SDL_Cursor* old = std::exchange(cursor, cursorPicture ? CreateCursor(cursorPicture->ToBitmap(), hotSpot) : nullptr);
    // The new cursor is in use before the old one is freed.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (old) SDL_FreeCursor(old);
}

const TexturePtr& Cursor() { return cursorPicture; }

void SetTextInput(bool isWanted) {
    if (isOnDisplay) isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool HasScreenKeyboard() { return isOnDisplay && SDL_HasScreenKeyboardSupport(); }

std::vector<Vec2i> Resolutions() {
    // These two are offered even without a display. The set orders sizes by width, then height,
    // and merges modes that differ only in refresh rate.
    std::set<std::pair<int, int>> sizes{{1024, 768}, {1280, 720}};
    for (const SDL_DisplayMode& offered : DisplayModes()) {
        if (offered.w >= kSmallestSize.x && offered.h >= kSmallestSize.y) sizes.emplace(offered.w, offered.h);
    }
    std::vector<Vec2i> resolutions;
    for (const auto& [width, height] : sizes) resolutions.emplace_back(width, height);
    return resolutions;
}

std::vector<int> RefreshRates(Vec2i resolution) {
    std::set<int> rates;
    for (const SDL_DisplayMode& offered : DisplayModes()) {
        if (Vec2i(offered.w, offered.h) == resolution) rates.insert(offered.refresh_rate);
    }
    // SDL uses 0 for an unspecified rate.
    rates.erase(0);
    // With no rate known for this size, the current one is offered alone, so the list is not
    // empty.
    return rates.empty() ? std::vector{RefreshRate()} : std::vector(rates.begin(), rates.end());
}

int RefreshRate() {
    SDL_DisplayMode current{};
    if (isOnDisplay) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &current);
    // 60 is assumed without a display or when the rate is unspecified.
    return current.refresh_rate > 0 ? current.refresh_rate : 60;
}

void SetMode(Vec2i size, bool isFullScreen, int refreshRate) {
    const Mode wanted{size, isFullScreen, refreshRate};
    if (std::exchange(mode, wanted) == wanted || !isOnDisplay) return;
    if (isFullScreen) {
        EnterFullScreen();
    } else {
        // A full-screen window takes its size from the display mode, so it has to leave full
        // screen before it is resized.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, size.x, size.y);
    }
    ReadSize();
}

bool IsFullScreen() { return mode.isFullScreen; }

void SetVerticalSync(bool isOn) {
    hasVerticalSync = isOn;
    if (isOnDisplay) SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

bool HasVerticalSync() { return hasVerticalSync; }

}  // namespace Window
