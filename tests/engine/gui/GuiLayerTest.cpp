/*
 * Runs the GUI layer without a window: a component draws a panel from its OnGui hook, presses are
 * fed in between frames, and the result is rendered by SDL's software renderer into a memory
 * surface whose pixels are read back. Input fed before a Frame call takes effect in that frame, so
 * one click needs a frame for the press and another for the release.
 */
#include "engine/Runtime.h"
#include "engine/gui/GuiLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

namespace {

class CoinPanel : public Component {
public:
    int clicks = 0;
    void OnGui() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(200, 120));
        ImGui::Begin("DEBUGGER", nullptr, ImGuiWindowFlags_NoTitleBar);
        ImGui::Text("时间倍数");
        // Button returns true in the one frame where the click completes, so a press and its
        // release add one.
        if (ImGui::Button("金币", ImVec2(100, 40))) ++clicks;
        ImGui::End();
    }
};

}  // namespace

TEST(GuiLayer, HooksDrawChineseLabelsTakeClicksAndRenderHeadless) {
    Runtime run(Runtime::Options{});
    GuiLayer& gui = run.Service<GuiLayer>();
    const bool fonts = gui.LoadFonts(20.0f, "金币钻石时间倍数等级零食截图小游戏");
    if (fonts) {
        // ImGui calls act on the current context, so the layer's own must be set before its fonts
        // are read.
        ImGui::SetCurrentContext(gui.Context());
        const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
        for (ImWchar c : {ImWchar(u'金'), ImWchar(u'倍'), ImWchar(u'A')})
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << c;
    } else {
        ADD_FAILURE() << "fonts missing: " << gui.FontError();
    }
    CoinPanel* panel = run.World().CreateObject("Debug").AddComponent<CoinPanel>();
    const glm::vec2 size{400, 300};
    // Window corner 10 plus padding 8, then half the 100 by 40 button; the 30 makes room for the
    // text line. The point is (68, 68).
    const glm::vec2 button{10 + 8 + 50, 10 + 8 + 30 + 20};  // inside the button, under the text
    gui.Frame(run.World(), size, 1 / 60.0f);
    EXPECT_GT(gui.VertexCount(), 0);
    gui.FeedPointer(button, true);
    gui.Frame(run.World(), size, 1 / 60.0f);
    EXPECT_TRUE(gui.WantsPointer());
    gui.FeedPointer(button, false);
    gui.Frame(run.World(), size, 1 / 60.0f);
    EXPECT_EQ(panel->clicks, 1);
    gui.FeedPointer({390, 290}, true);
    EXPECT_FALSE(gui.WantsPointer()) << "a touch far from the GUI is the game's at once";

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
        // The queue ends with this block, before the pixels are read and the renderer is
        // destroyed.
        GpuQueue queue(renderer, GpuQueue::Mode::Inline);
        gui.Render(queue);
    }
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // A row takes pitch bytes, which may exceed width * 4, and a pixel takes 4.
    const auto at = [&](int x, int y) { return pixels + y * surface->pitch + x * 4; };
    EXPECT_GT(at(100, 100)[0] + at(100, 100)[1] + at(100, 100)[2], 0) << "the panel is drawn";
    EXPECT_EQ(at(350, 250)[0] + at(350, 250)[1] + at(350, 250)[2], 0) << "outside it is not";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
