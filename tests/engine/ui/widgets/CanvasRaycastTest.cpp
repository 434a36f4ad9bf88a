/*
 * Runs one cast at the origin after each of a series of changes to a small hierarchy and compares
 * the names hit, topmost first. The steps build on each other: a step starts from the state the
 * previous one left, so reordering or removing one changes what later steps should expect. Back
 * lies under the point throughout, which keeps a known entry in every expected list.
 */
#include "WidgetFixture.h"

#include "engine/ui/Mask.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::Widgets;

namespace {

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.object.Get()->Name());
    return names;
}

}  // namespace

// The raycaster keeps what it found of the hierarchy between casts; every kind of change must
// reach the next cast, whether it reshapes the hierarchy or only changes a kept graphic or mask.
TEST_F(Widgets, ACastSeesEveryChangeMadeSinceTheLastOne) {
    Panel("Back", {0, 0}, {400, 400});
    // Its children take their draw order from its place among the canvas's children, so moving or
    // hiding it must affect Front without Front itself being touched.
    SceneObject& holder = scene->CreateObject("Holder", canvas);  // draws nothing itself
    SceneObject& front = Panel("Front", {0, 0}, {100, 100}, &holder);
    // Spans x 250 to 350, so it misses the cast point until a step moves it.
    SceneObject& aside = Panel("Aside", {300, 0}, {100, 100});
    // Filled in by one step and destroyed by the next; the lambdas capture it by reference because
    // it is still null when the table is built.
    SceneObject* made = nullptr;
    const glm::vec2 at{0, 0};

    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> hits;
    } steps[] = {
        {"as built", [] {}, {"Front", "Back"}},
        {"hidden", [&] { front.SetActive(false); }, {"Back"}},
        {"shown", [&] { front.SetActive(true); }, {"Front", "Back"}},
        {"holder hidden", [&] { holder.SetActive(false); }, {"Back"}},
        {"holder shown", [&] { holder.SetActive(true); }, {"Front", "Back"}},
        {"image off", [&] { front.GetComponent<Image>()->SetEnabled(false); }, {"Back"}},
        {"image on", [&] { front.GetComponent<Image>()->SetEnabled(true); }, {"Front", "Back"}},
        {"not a target", [&] { front.GetComponent<Image>()->SetRaycastTarget(false); }, {"Back"}},
        {"a target",
         [&] { front.GetComponent<Image>()->SetRaycastTarget(true); },
         {"Front", "Back"}},
        {"holder first", [&] { holder.Transform().SetSiblingIndex(0); }, {"Back", "Front"}},
        {"moved over",
         [&] {
             // Aside is the canvas's last child, so once it is over the point it comes before the
             // others.
             aside.Transform().SetPosition({0, 0, 0});
         },
         {"Aside", "Back", "Front"}},
        {"made",
         [&] {
             // Made follows Front under the holder, which now sits behind Back, hence its place
             // between the two.
             made = &Panel("Made", at, {50, 50}, &holder);
         },
         {"Aside", "Back", "Made", "Front"}},
        {"destroyed", [&] { scene->Destroy(*made), Idle(); }, {"Aside", "Back", "Front"}},
        {"taken in",
         [&] { aside.Transform().SetParent(&holder.Transform()); },
         {"Back", "Aside", "Front"}},
        {"masked away",
         [&] {
             holder.Transform().SetIsRect(true);
             holder.Transform().SetSizeDelta({100, 100});
             holder.Transform().SetPosition({500, 0, 0});
             holder.AddComponent<RectMask>();
             // Moving the holder carries its children along, so they are put back over the point
             // afterwards. The mask then covers x 450 to 550, and what hides them is the mask, not
             // their own position.
             front.Transform().SetPosition({0, 0, 0});
             aside.Transform().SetPosition({0, 0, 0});
         },
         {"Back"}},
        {"masked last", [&] { holder.Transform().SetSiblingIndex(1); }, {"Back"}},
        {"mask brought over",
         [&] {
             holder.Transform().SetPosition({0, 0, 0});
             front.Transform().SetPosition({0, 0, 0});
             aside.Transform().SetPosition({0, 0, 0});
         },
         {"Aside", "Front", "Back"}},
        {"mask off",
         [&] {
             // Front is put back at the origin but Aside is left to travel with the holder, so
             // Front alone returns above Back.
             holder.GetComponent<RectMask>()->SetEnabled(false);
             holder.Transform().SetPosition({500, 0, 0});
             front.Transform().SetPosition({0, 0, 0});
         },
         {"Front", "Back"}},
        {"own raycaster below",
         [&] {
             // Front now has a raycaster of its own beneath the canvas's one, and must still be
             // reported once, not by both.
             front.AddComponent<Canvas>();
             front.AddComponent<CanvasRaycaster>();
         },
         {"Front", "Back"}},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(Names(events->RaycastAll(at)), step.hits) << step.change;
    }
}
