/*
 * Gathers facts about the machine from uname, SDL, /proc and /sys, and about the graphics device
 * from the renderer's OpenGL context. The graphics part runs as a job on the GpuQueue, because
 * OpenGL answers only on the thread where its context is current. The display functions reach the
 * window through the same queue and do nothing, or return 0 or false, when there is no queue or
 * window.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/render/GpuQueue.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

namespace engine {
namespace {

// A file that is missing or unreadable gives an empty string, which DescribeSystem replaces with
// "unknown" for the device model.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        // With position 0, rfind tests only the start of the line, so this is a prefix check. The
        // first matching entry is returned, and the later cores' entries are not read.
        if (line.rfind("model name", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return "unknown";
}

// The OpenGL strings of the renderer's context, when it is an OpenGL one and current.
std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString has no meaning without a current context, so the answer is then empty, as it is
    // when the driver returns null.
    if (!get || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* text = get(name);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

SystemInfo DescribeSystem(GpuQueue* queue) {
    SystemInfo info;
    utsname system{};
    if (uname(&system) == 0) {
        info.operatingSystem =
            fmt::format("{} {} {}", SDL_GetPlatform(), system.release, system.machine);
        info.deviceName = system.nodename;
    } else {
        // Without uname only the platform's name is known, and deviceName stays empty.
        info.operatingSystem = SDL_GetPlatform();
    }
    info.memoryMB = SDL_GetSystemRAM();
    info.processorType = CpuModel();
    info.processorCount = SDL_GetCPUCount();
    info.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.deviceModel.empty()) info.deviceModel = "unknown";
    info.deviceType = "Desktop";
    if (queue) {
        // Asked where the context is current.
        queue->RunNow([&info](SDL_Renderer* renderer) {
            SDL_RendererInfo described{};
            // If SDL cannot describe the renderer, the device type stays empty, but the OpenGL
            // strings are still asked for.
            if (SDL_GetRendererInfo(renderer, &described) == 0) {
                info.graphicsDeviceType = described.name;
            }
            constexpr unsigned kVendor = 0x1F00, kRenderer = 0x1F01, kVersion = 0x1F02;
            info.graphicsDeviceName = GlString(kRenderer);
            info.graphicsVendor = GlString(kVendor);
            info.graphicsDeviceID = GlString(kVersion);
        });
    }
    return info;
}

float DisplayDpi(GpuQueue* queue) {
    SDL_Window* window = queue ? queue->Window() : nullptr;
    if (!window) return 0;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    // SDL gives a negative index when it cannot tell the display, and that must not reach the DPI
    // query. Only the diagonal DPI is requested; the horizontal and vertical ones are passed as
    // null.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

bool IsFullScreen(GpuQueue* queue) {
    SDL_Window* window = queue ? queue->Window() : nullptr;
    // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test matches
    // both kinds of full screen.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SetFullScreen(GpuQueue* queue, bool fullScreen) {
    SDL_Window* window = queue ? queue->Window() : nullptr;
    if (!window) return;
    // The renderer sees the resize as it happens.
    const auto hold = queue->HoldRenderer();
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string EngineVersion() {
    SDL_version linked{};
    // Asks the SDL library that is loaded at run time, which can be newer than the headers the
    // engine was built with.
    SDL_GetVersion(&linked);
    return fmt::format("Snack engine 0.1 over SDL {}.{}.{}", linked.major, linked.minor,
                       linked.patch);
}

}  // namespace engine
