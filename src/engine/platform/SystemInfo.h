// What the debugger tells about the machine, the display and the engine.
#pragma once

#include <string>

namespace engine {

class GpuQueue;

struct SystemInfo {
    std::string operatingSystem;
    int memoryMB = 0;
    std::string processorType;
    int processorCount = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    int graphicsMemoryMB = 0;  // 0: the driver does not say
    std::string graphicsDeviceID;
    std::string graphicsVendor;
    std::string graphicsVendorID;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
};

// Each takes the GPU queue of the game's window; with nullptr nothing is said of the graphics
// device and the display.
SystemInfo DescribeSystem(GpuQueue* queue);
// Dots per inch of the display that shows the window; 0 when unknown.
float DisplayDpi(GpuQueue* queue);
bool IsFullScreen(GpuQueue* queue);
// Full screen at the desktop's resolution, or back to the window.
void SetFullScreen(GpuQueue* queue, bool fullScreen);
// "Snack engine 0.1 over SDL 2.26.5".
std::string EngineVersion();

}  // namespace engine
