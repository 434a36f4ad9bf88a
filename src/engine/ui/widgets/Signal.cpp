/*
 * Parses calls authored as text, binds them to a component and a method, and runs them when an
 * event fires. Parsing finds the type and method at once, but the target is left to a callback
 * given to ResolveLater, as the object may not exist yet. RunCalls then invokes each call in
 * authored order.
 */
#include "engine/ui/widgets/Signal.h"

#include "engine/scene/SceneObject.h"

#include <charconv>

namespace engine {

namespace {

// Tries the narrowest reading first: "2" becomes an int, "1.5" a float because the integer parse
// stops at the point, and other text a string. Quotes keep a number as text, since they are
// removed only after the numeric attempts.
std::any Literal(std::string_view text) {
    text = detail::Trim(text);
    if (text == "true") return true;
    if (text == "false") return false;
    int whole = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size()) return whole;
    float real = 0;
    if (detail::ParseFloats(text, &real, 1)) return real;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

// Depth first: the object itself, then each child's whole subtree before the next child. With
// several matches, child order therefore decides which component is bound.
Component* FindComponent(SceneObject& root, const TypeInfo& type) {
    if (Component* own = root.GetComponent(type)) return own;
    for (SceneObject* child : root.Children()) {
        if (Component* found = FindComponent(*child, type)) return found;
    }
    return nullptr;
}

}  // namespace

void AuthoredCall::Invoke(const Args& eventArgs) const {
    Component* component = target.TryGet();
    if (!component || !method) {
        Log::Error("authored call {}: its target is gone", text);
        return;
    }
    method->invoke(SelfOf(component), args.empty() ? eventArgs : args);
}

namespace detail {

bool ParseAuthoredCall(AuthoredCall& call, std::string_view text, FieldContext& context) {
    text = Trim(text);
    call.text = std::string(text);
    std::string path = ".";
    std::string_view what = text;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        path = std::string(Trim(text.substr(0, colon)));
        what = Trim(text.substr(colon + 1));
    }
    if (const size_t open = what.find('('); open != std::string_view::npos) {
        if (what.back() != ')') {
            context.Fail("bad call " + call.text + ": expected Type.Method(argument)");
            return false;
        }
        // For "TabView.Select(2)" the bracket is at 14 and the length is 17, so one character is
        // taken from 15. All text between the brackets becomes a single argument, commas included.
        call.args = {Literal(what.substr(open + 1, what.size() - open - 2))};
        what = Trim(what.substr(0, open));
    }
    // Searched after the argument is cut off, so the point in "(1.5)" is not mistaken for the one
    // before the method. Taking the last point leaves earlier ones in the type name.
    const size_t dot = what.rfind('.');
    if (dot == std::string_view::npos) {
        context.Fail("bad call " + call.text + ": expected Type.Method");
        return false;
    }
    const TypeInfo* type = context.Registry().Find(what.substr(0, dot));
    if (!type) {
        context.Fail("call " + call.text + ": unknown type");
        return false;
    }
    call.method = type->FindMethod(what.substr(dot + 1));
    if (!call.method) {
        context.Fail("call " + call.text + ": " + type->name + " has no such method");
        return false;
    }
    // Without a path the first such component anywhere in the instance takes the call.
    const bool searchBelow = path == ".";
    // The callback writes through this pointer later, so the call must not move in memory until it
    // has run. The signal's parser creates all its slots before binding for this reason.
    AuthoredCall* slot = &call;
    context.ResolveLater(path, [slot, type, searchBelow](SceneObject* object) {
        if (!object) return false;
        // An explicit path names the exact object, so its children are not searched.
        Component* found =
            searchBelow ? FindComponent(*object, *type) : object->GetComponent(*type);
        if (!found) return false;
        slot->target = found;
        return true;
    });
    return true;
}

void RunCalls(const std::vector<AuthoredCall>& calls, const Args& args) {
    for (const AuthoredCall& call : calls) {
        // The try block is inside the loop, so a call that throws does not stop those after it.
        try {
            call.Invoke(args);
        } catch (const std::exception& error) {
            Log::Error("authored call {}: {}", call.text, error.what());
        }
    }
}

}  // namespace detail
}  // namespace engine
