/*
 * Checks how a listener turns pointer clicks into click and double-click calls, by moving the
 * clock between clicks and logging the calls in one string.
 */
#include "kit/KitRun.h"

#include "kit/input/UIEventListener.h"

using namespace kit;
using Listener = kittest::KitRun;

TEST_F(Listener, ClicksPairIntoDoubleClicksWithinHalfASecond) {
    engine::SceneObject& button = Build(R"(<Object name="B"/>)");
    UIEventListener* listener = UIEventListener::Get(button);
    EXPECT_EQ(UIEventListener::Get(button), listener) << "no second listener";
    std::string heard;
    listener->onClick = [&](engine::SceneObject& sender, engine::PointerEvent&) {
        EXPECT_EQ(&sender, &button);
        heard += 'c';
    };
    listener->onDoubleClick = [&](engine::SceneObject&, engine::PointerEvent&) { heard += 'D'; };
    engine::PointerEvent event;
    // Frames of a quarter second: clicks 0.25 s apart, then 0.5 s apart.
    for (int frames : {1, 1, 1, 1, 2, 2}) {
        Frames(frames);
        listener->OnPointerClick(event);
    }
    // The third click comes 0.25 s after the second yet opens a new pair; the sixth, exactly 0.5 s
    // after the fifth, does not pair.
    EXPECT_EQ(heard, "ccDccDcc");
}
