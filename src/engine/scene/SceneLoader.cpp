/*
 * Turns XML elements into live scene objects and copies existing subtrees. Text is parsed into a
 * Template, and a Build walks its elements depth first, creating objects or changing those an
 * included template has made; references to other objects are queued as they are met. This happens
 * beneath an inactive Parking object: build, bind the queued references, then reparent the result,
 * the step that can wake components. Cloning keeps the same order with a CloneMap in place of
 * paths. Most problems in the XML are logged and counted while building goes on, so a returned
 * object does not prove an error-free load.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/types/Fields.h"
#include "engine/world/Layers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace engine {

// Keeps the source text beside the parsed tree, because a node knows only its offset and the line
// for a message is counted from the text. load_buffer parses a copy, so the text stays unchanged.
struct Template {
    std::string source;  // file name for messages
    std::string text;
    pugi::xml_document document;

    int LineOf(const pugi::xml_node& node) const {
        const ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        return 1 +
               static_cast<int>(std::count(
                   text.begin(),
                   text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size())),
                   '\n'));
    }
};

namespace {

std::shared_ptr<Template> ParseTemplate(std::string text, std::string source) {
    auto parsed = std::make_shared<Template>();
    parsed->source = std::move(source);
    parsed->text = std::move(text);
    pugi::xml_parse_result result =
        parsed->document.load_buffer(parsed->text.data(), parsed->text.size());
    if (!result) {
        const int line =
            1 +
            static_cast<int>(std::count(
                parsed->text.begin(),
                parsed->text.begin() +
                    std::min<ptrdiff_t>(result.offset, static_cast<ptrdiff_t>(parsed->text.size())),
                '\n'));
        Log::Error("{}:{}: {}", parsed->source, line, result.description());
        return nullptr;
    }
    return parsed;
}

// A layer's name, or its number.
int LayerByName(std::string_view name) {
    if (const int named = Layers::NameToLayer(name); named >= 0) return named;
    int value = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole string must be a number: "3" gives 3, while "3x" stops early and gives -1. "-2"
    // comes back as -2, so a caller has to reject anything below zero and not just -1.
    return error == std::errc() && end == name.data() + name.size() ? value : -1;
}

}  // namespace

// One instantiation: the objects it builds, and the references that wait for them.
struct SceneLoader::Build : FieldContext {
    SceneLoader& loader;
    // A reference waits here because its target may be an element further down that does not exist
    // yet. The place is stored as finished text, since currentFile and currentLine will have moved
    // on by the time it is bound.
    struct Pending {
        SceneObject* root;
        std::string path;
        std::function<bool(SceneObject*)> bind;
        std::string where;
    };
    std::vector<Pending> pending;
    std::vector<const Template*> includeStack;
    SceneObject* currentRoot = nullptr;
    const Template* currentFile = nullptr;
    int currentLine = 0;
    bool failed = false;

    explicit Build(SceneLoader& owner) : loader(owner) {}

    const TypeRegistry& Registry() const override { return loader.scene_.Registry(); }
    void ResolveLater(std::string path, std::function<bool(SceneObject*)> bind) override {
        pending.push_back({currentRoot, std::move(path), std::move(bind), Where()});
    }
    std::shared_ptr<const void> LoadAsset(std::type_index kind, std::string_view path) override {
        if (!loader.assets_.HasLoader(kind)) {
            Fail(fmt::format("no loader for the asset '{}'", path));
            return nullptr;
        }
        auto asset = loader.assets_.Load(kind, path);
        if (!asset) Fail(fmt::format("no asset '{}'", path));
        return asset;
    }
    void Fail(std::string message) override { Error(Where(), message); }

    std::string Where() const {
        return currentFile ? fmt::format("{}:{}", currentFile->source, currentLine) : "?";
    }
    void Error(const std::string& where, const std::string& message) {
        failed = true;
        ++loader.errors_;
        Log::Error("{}: {}", where, message);
    }
    // Must run before anything that can fail on this node, as Fail and ResolveLater take their
    // place from these two fields. The file is kept by address and has to outlive its use here.
    void At(const Template& file, const pugi::xml_node& node) {
        currentFile = &file;
        currentLine = file.LineOf(node);
    }

    // Attributes take effect in the order written, which matters for rectangles: position is
    // turned into an anchored position with the anchors set so far, so an anchor attribute after
    // it can move the object again.
    bool ApplyObjectAttributes(SceneObject& object, const pugi::xml_node& node) {
        Transform& t = object.Transform();
        for (pugi::xml_attribute a : node.attributes()) {
            const std::string_view name = a.name();
            const std::string_view value = a.value();
            float v[3] = {0, 0, 0};
            // Reports a failure itself, so where two forms are allowed the first is tried with
            // ParseFloats alone and just the last try goes through here.
            auto floats = [&](int count) {
                if (detail::ParseFloats(value, v, count)) return true;
                Fail(fmt::format("'{}' needs {} numbers, not '{}'", name, count, value));
                return false;
            };
            if (name == "name" || name == "from") {
                continue;
            } else if (name == "active") {
                bool active = true;
                if (!FieldCodec<bool>::Parse(active, value, *this)) Fail("active is true or false");
                object.SetActive(active);
            } else if (name == "layer") {
                const int layer = LayerByName(value);
                if (layer < 0)
                    Fail(fmt::format("unknown layer '{}'", value));
                else
                    object.SetLayer(layer);
            } else if (name == "tag") {
                object.SetTag(std::string(value));
            } else if (name == "id") {
                object.SetIdentity(std::string(value));
            } else if (name == "position") {
                if (detail::ParseFloats(value, v, 3) || floats(2))
                    t.SetLocalPosition({v[0], v[1], v[2]});
            } else if (name == "rotation") {
                if (floats(1)) t.SetLocalEulerAngles({0, 0, v[0]});
            } else if (name == "scale") {
                if (detail::ParseFloats(value, v, 1))
                    t.SetLocalScale({v[0], v[0], 1});
                else if (floats(2))
                    t.SetLocalScale({v[0], v[1], 1});
            } else if (name == "anchorMin" || name == "anchorMax" || name == "pivot" ||
                       name == "size" || name == "anchor" || name == "stretch") {
                t.SetIsRect(true);
                if (name == "stretch") {
                    // stretch="l b r t": fill the parent, inset by these margins
                    float m[4] = {0, 0, 0, 0};
                    if (!detail::ParseFloats(value, m, 4) && !detail::ParseFloats(value, m, 1)) {
                        Fail("stretch needs 1 or 4 numbers");
                        continue;
                    }
                    if (value.find(' ') == std::string_view::npos) m[1] = m[2] = m[3] = m[0];
                    t.SetAnchorMin({0, 0});
                    t.SetAnchorMax({1, 1});
                    // With the anchors on the parent's corners, the size delta is what the margins
                    // take away. "10 20 30 40" in a parent of 200 by 100 gives a delta of (-40,
                    // -60), so a size of 160 by 40; with a centred pivot the position (-10, -10)
                    // then leaves 10 at the left, 20 below, 30 at the right and 40 above.
                    t.SetSizeDelta({-(m[0] + m[2]), -(m[1] + m[3])});
                    t.SetAnchoredPosition({(m[0] - m[2]) * 0.5f, (m[1] - m[3]) * 0.5f});
                    continue;
                }
                if (!floats(2)) continue;
                if (name == "anchorMin") t.SetAnchorMin({v[0], v[1]});
                if (name == "anchorMax") t.SetAnchorMax({v[0], v[1]});
                if (name == "anchor") {
                    t.SetAnchorMin({v[0], v[1]});
                    t.SetAnchorMax({v[0], v[1]});
                }
                if (name == "pivot") t.SetPivot({v[0], v[1]});
                if (name == "size") t.SetSizeDelta({v[0], v[1]});
            } else if (name == "rect") {
                t.SetIsRect(std::string_view(value) != "false");
            } else {
                Fail(fmt::format("unknown object property '{}'", name));
            }
        }
        return true;
    }

    void ApplyComponent(SceneObject& object, const Template& file, const pugi::xml_node& node) {
        At(file, node);
        const TypeInfo* type = Registry().Find(node.name());
        if (!type || !type->isComponent) {
            Fail(fmt::format("unknown component '{}'", node.name()));
            return;
        }
        Component* component = object.GetComponent(*type);
        // GetComponent also matches types derived from the one asked for, so the exact type is
        // compared: an element for a base type does not write into a derived component. An
        // existing component keeps the fields that this element does not mention.
        if (!component || component->ClassInfo() != type) {
            if (!type->create) {
                Fail(fmt::format("'{}' cannot be made", node.name()));
                return;
            }
            component = object.AddComponent(*type);
        }
        if (node.attribute("enabled")) {
            component->SetEnabled(std::string_view(node.attribute("enabled").value()) != "false");
        }
        for (pugi::xml_attribute a : node.attributes()) {
            if (std::string_view(a.name()) == "enabled") continue;
            const FieldInfo* field = type->FindField(a.name());
            if (!field || !field->parse) {
                Fail(fmt::format("'{}' has no field '{}'", type->name, a.name()));
                continue;
            }
            // The parser gets this Build as its context, through which it can load an asset or
            // queue a reference for ResolveAll. After a failure the loop goes on, so later
            // attributes are still applied.
            if (!field->parse(SelfOf<Object>(component), a.value(), *this)) {
                Fail(fmt::format("bad value '{}' for {}.{}", a.value(), type->name, a.name()));
            }
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            At(file, child);
            Fail(fmt::format("a component element holds no elements ('{}')", child.name()));
        }
    }

    // Builds or overrides one Object element. target is the existing object for an override.
    SceneObject* BuildObject(const Template& file, const pugi::xml_node& node, SceneObject* parent,
                             SceneObject* target) {
        At(file, node);
        SceneObject* object = target;
        SceneObject* savedRoot = currentRoot;
        // The included template is built complete first; this element's own attributes and
        // children are applied to its root further down, which is how they override it.
        if (const char* from = node.attribute("from").value(); *from) {
            if (target) {
                Fail("an override cannot include another template");
                return target;
            }
            object = Include(from, parent);
            if (!object) return nullptr;
            At(file, node);
            if (node.attribute("name")) object->SetName(node.attribute("name").value());
        } else if (!object) {
            object = &loader.scene_.CreateObject(
                node.attribute("name") ? node.attribute("name").value() : "Object", parent);
            if (parent && parent->Transform().IsRect()) object->Transform().SetIsRect(true);
        }
        // The outermost element finds this null and becomes the root; nested elements keep it, so
        // their references start from the same object.
        if (!currentRoot) currentRoot = object;
        ApplyObjectAttributes(*object, node);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "Object") {
                At(file, child);
                SceneObject* existing = nullptr;
                // A child without from that has the name of an existing child changes that child.
                // This also holds within one file, where a second element of the same name edits
                // what the first made. A child with from is a new object even if the name is
                // taken.
                if (!child.attribute("from") && child.attribute("name")) {
                    Transform* found = object->Transform().Find(child.attribute("name").value());
                    // Find takes a path, so a name with a slash could reach a deeper object; the
                    // parent is compared to accept direct children alone.
                    if (found && found->Object().Parent() == object) existing = &found->Object();
                }
                BuildObject(file, child, object, existing);
            } else {
                ApplyComponent(*object, file, child);
            }
        }
        // A nested call puts back the root it came with. The outermost call leaves its own object
        // here, which is why Include and buildOne set currentRoot themselves.
        currentRoot = savedRoot ? savedRoot : currentRoot;
        return object;
    }

    SceneObject* Include(std::string_view path, SceneObject* parent) {
        auto included = loader.assets_.Load<Template>(path);
        if (!included) {
            Fail(fmt::format("no template '{}'", path));
            return nullptr;
        }
        // Compares addresses, relying on the asset cache to hand out the same Template for the
        // same path. The stack holds just the includes still being built, so a template may be
        // used twice side by side, while A including B including A is refused at the second A.
        if (std::find(includeStack.begin(), includeStack.end(), included.get()) !=
            includeStack.end()) {
            Fail(fmt::format("the template '{}' includes itself", path));
            return nullptr;
        }
        pugi::xml_node root = included->document.document_element();
        if (std::string_view(root.name()) != "Object") {
            At(*included, root);
            Fail("a template holds one Object element");
            return nullptr;
        }
        includeStack.push_back(included.get());
        SceneObject* savedRoot = currentRoot;
        const Template* savedFile = currentFile;
        const int savedLine = currentLine;
        currentRoot = nullptr;  // references inside the template are relative to its own root
        SceneObject* object = BuildObject(*included, root, parent, nullptr);
        currentRoot = savedRoot;
        currentFile = savedFile;
        currentLine = savedLine;
        includeStack.pop_back();
        return object;
    }

    void ResolveAll() {
        // Runs once the whole instance exists, so a path can lead to an object written after the
        // reference. A bind must not queue further references, as that would grow the vector being
        // walked.
        for (Pending& p : pending) {
            SceneObject* found = nullptr;
            if (p.path == ".") {
                found = p.root;
            } else if (p.root) {
                Transform* t = p.root->Transform().Find(p.path);
                found = t ? &t->Object() : nullptr;
            }
            if (!p.bind(found))
                Error(p.where, fmt::format("the reference '{}' points at nothing fitting", p.path));
        }
        pending.clear();
    }
};

SceneLoader::SceneLoader(Scene& scene, Assets& assets) : scene_(scene), assets_(assets) {}
SceneLoader::~SceneLoader() = default;

void SceneLoader::Install(Assets& assets) {
    assets.SetLoader<Template>(
        [](Assets& from, std::string_view path) -> std::shared_ptr<const Template> {
            auto file = from.Resolve(path, {".xml"});
            if (!file) return nullptr;
            auto text = from.ReadText(*file);
            if (!text) {
                Log::Error("{}: cannot be read", file->string());
                return nullptr;
            }
            return ParseTemplate(std::move(*text), file->string());
        });
}

namespace {

// Builds under a parking object that is inactive, so that nothing wakes before every field and
// reference of the instance is set.
struct Parking {
    Scene& scene;
    SceneObject& object;
    Parking(Scene& s, SceneObject* parent) : scene(s), object(s.CreateObject("(loading)")) {
        object.SetActive(false);
        if (parent && parent->Transform().IsRect()) {
            // Children of a rectangle are rectangles: build them as they will stand.
            object.Transform().SetIsRect(true);
            // The parking object is a root, so its size delta is its full size, and stretched
            // children measure the same here as under the real parent.
            object.Transform().SetSizeDelta(parent->Transform().Size());
        }
    }
    // Runs on every way out of the function that owns the Parking, so a finished result must have
    // been moved to its real parent before that.
    ~Parking() { scene.DestroyImmediate(object); }
};

}  // namespace

SceneObject* SceneLoader::Instantiate(std::string_view path, SceneObject* parent) {
    Parking parking(scene_, parent);
    Build build(*this);
    SceneObject* object = build.Include(path, &parking.object);
    if (!object) return nullptr;
    // Binding comes before SetParent, since a move under an active parent activates the
    // components. A reference that cannot be bound counts as an error, but the object is still
    // returned.
    build.ResolveAll();
    object->Transform().SetParent(parent ? &parent->Transform() : nullptr, false);
    return object;
}

SceneObject* SceneLoader::InstantiateText(std::string_view xml, std::string_view source,
                                          SceneObject* parent) {
    auto parsed = ParseTemplate(std::string(xml), std::string(source));
    if (!parsed) {
        ++errors_;
        return nullptr;
    }
    Parking parking(scene_, parent);
    Build build(*this);
    pugi::xml_node root = parsed->document.document_element();
    std::vector<SceneObject*> built;
    auto buildOne = [&](const pugi::xml_node& node) {
        // Each top-level element is an instance of its own, with paths that start from itself.
        build.currentRoot = nullptr;
        if (SceneObject* o = build.BuildObject(*parsed, node, &parking.object, nullptr))
            built.push_back(o);
    };
    if (std::string_view(root.name()) == "Scene") {
        for (pugi::xml_node child : root.children("Object")) buildOne(child);
    } else {
        buildOne(root);
    }
    build.ResolveAll();
    for (SceneObject* o : built)
        o->Transform().SetParent(parent ? &parent->Transform() : nullptr, false);
    return built.empty() ? nullptr : built.front();
}

bool SceneLoader::LoadScene(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    auto file = assets_.Resolve(path, {".xml"});
    auto text = file ? assets_.ReadText(*file) : std::nullopt;
    if (!text) {
        ++errors_;
        Log::Error("no scene '{}'", name);
        return false;
    }
    // Comes after the text has been read, so a file that cannot be found or read leaves the
    // running scene as it was. Malformed XML shows up later, in InstantiateText, after the clear.
    scene_.Clear();
    scene_.SetActiveSceneName(std::string(name));
    // InstantiateText can return an object although parts of it failed, so success is judged by
    // the error count staying the same.
    const int before = errors_;
    InstantiateText(*text, file->string());
    return errors_ == before;
}

SceneObject* SceneLoader::Clone(SceneObject& original, SceneObject* parent) {
    return CloneObject(scene_, original, parent);
}

// Objects, components and fields are copied in three passes, because a field can point at
// something that comes later in the tree, and the map must know its copy by then.
SceneObject* CloneObject(Scene& scene, SceneObject& original, SceneObject* parent) {
    Parking parking(scene, parent);
    CloneMap map;
    struct Copy {
        SceneObject* from;
        SceneObject* to;
    };
    std::vector<Copy> copies;
    // First the objects and empty components, so that references can be remapped.
    std::function<SceneObject*(SceneObject&, SceneObject*)> copyObject = [&](SceneObject& from,
                                                                             SceneObject* under) {
        SceneObject& to = scene.CreateObject(from.Name(), under);
        to.SetActive(from.ActiveSelf());
        to.SetLayer(from.Layer());
        to.SetTag(from.Tag());
        to.SetIdentity(from.Identity());
        Transform& t = to.Transform();
        const Transform& f = from.Transform();
        t.SetIsRect(f.IsRect());
        if (f.IsRect()) {
            t.SetAnchorMin(f.AnchorMin());
            t.SetAnchorMax(f.AnchorMax());
            t.SetPivot(f.Pivot());
            t.SetSizeDelta(f.SizeDelta());
            t.SetAnchoredPosition(f.AnchoredPosition());
        }
        t.SetLocalPosition(f.LocalPosition());
        t.SetLocalRotation(f.LocalRotation());
        t.SetLocalScale(f.LocalScale());
        map.Add(&from, &to);
        copies.push_back({&from, &to});
        for (SceneObject* child : from.Children()) {
            if (child->Alive()) copyObject(*child, &to);
        }
        return &to;
    };
    SceneObject* root = copyObject(original, &parking.object);
    std::vector<std::pair<Component*, Component*>> components;
    for (auto& [from, to] : copies) {
        for (const auto& c : from->Components()) {
            const TypeInfo* type = c->ClassInfo();
            // A component whose type has no description or cannot be created is left out of the
            // copy without a message, and gets no entry in the map.
            if (!c->Alive() || !type || !type->create) continue;
            Component* made = to->AddComponent(*type);
            made->SetEnabled(c->Enabled());
            map.Add(c.get(), made);
            components.emplace_back(c.get(), made);
        }
    }
    for (auto& [from, to] : components) {
        // Goes up through the base types so that inherited fields are carried over too.
        for (const TypeInfo* t = from->ClassInfo(); t; t = t->base) {
            for (const FieldInfo& field : t->fields) {
                if (field.copy) field.copy(SelfOf<Object>(to), SelfOf<Object>(from), map);
            }
        }
    }
    // Passing false keeps the local values instead of the world position. Components can wake
    // here, so it has to follow the field copies.
    root->Transform().SetParent(parent ? &parent->Transform() : nullptr, false);
    return root;
}

}  // namespace engine
