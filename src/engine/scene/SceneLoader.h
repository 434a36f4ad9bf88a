// Builds scene objects from scene files and templates, and clones live subtrees. Scenes and
// templates are XML that a person can write:
//
//     <Object name="BuyBtn" from="Prefabs/UI/Common/GreenButton" position="0 -420">
//       <Button onClick="StoreView.OnClickBuy"/>
//       <Object name="Label"><Text term="UI/Buy"/></Object>
//     </Object>
//
// An element names an object or a component type; attributes are the object's properties or the
// component's described fields. "from" includes a template, and what follows overrides it: a
// component element sets fields on the template's component of that type, an Object element with
// the name of an existing child changes that child. References are paths from the instance's root.
// Anything unknown, malformed or pointing at nothing is an error with file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
class Scene;
class SceneObject;
class TypeRegistry;

// A parsed template or scene file, cached by the asset system.
struct Template;

// Copies a live subtree of a scene with all its components, under parent (nullptr: at the root);
// references inside it point into the copy. Widgets that build from a template (a dropdown's
// list) use this directly; SceneLoader::Clone is the same.
SceneObject* CloneObject(Scene& scene, SceneObject& original, SceneObject* parent = nullptr);

class SceneLoader {
public:
    SceneLoader(Scene& scene, Assets& assets);
    ~SceneLoader();

    // Registers the template loader with the asset system (kind Template).
    static void Install(Assets& assets);

    // A new instance of the template at path, under parent; nullptr when it cannot be built (the
    // errors are logged with file and line).
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    // Builds a scene from XML text (tests, fixtures).
    SceneObject* InstantiateText(std::string_view xml, std::string_view source,
                                 SceneObject* parent = nullptr);
    // Replaces the scene: destroys every root not kept across loads and builds "Scenes/<name>".
    bool LoadScene(std::string_view name);
    // Copies a live subtree with all its components; references inside it point into the copy.
    SceneObject* Clone(SceneObject& original, SceneObject* parent = nullptr);

    // How many errors the loads so far reported.
    int ErrorCount() const { return errors_; }

private:
    struct Build;
    Scene& scene_;
    Assets& assets_;
    int errors_ = 0;
};

}  // namespace engine
