/*
 * Turns XML text into an AnimatorController or a single AnimationClip, stopping at the first
 * mistake with its file and line in error. Parse walks the document in passes: parameters, then
 * states with their clips, then transitions, whose names are looked up and stored as indices into
 * the vectors the earlier passes filled. Playing therefore needs no lookup by name for a
 * transition, but the order of those vectors must not change once transitions exist.
 */
#include "engine/fx/AnimatorController.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

// "file:line" of a node, counted in the text it was read from.
AnimationClip::Where WhereIn(std::string_view xml, std::string_view file) {
    // Both views are captured without copying the text, so the XML and the file name must outlive
    // the returned function. The parsers here use it only while their own arguments are alive.
    return [xml, file](const pugi::xml_node& node) {
        const auto offset =
            std::min(static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0)), xml.size());
        const auto line =
            1 + std::count(xml.begin(), xml.begin() + static_cast<ptrdiff_t>(offset), '\n');
        return fmt::format("{}:{}", file, line);
    };
}

bool Load(pugi::xml_document& document, std::string_view xml, std::string_view file,
          std::string& error) {
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result) return true;
    const auto offset = std::min(static_cast<size_t>(result.offset), xml.size());
    const auto line =
        1 + std::count(xml.begin(), xml.begin() + static_cast<ptrdiff_t>(offset), '\n');
    error = fmt::format("{}:{}: {}", file, line, result.description());
    return false;
}

}  // namespace

std::optional<size_t> AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].first == parameter) return i;
    return std::nullopt;
}

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view xml, std::string_view file,
                                                  Assets& assets, std::string& error) {
    pugi::xml_document document;
    if (!Load(document, xml, file, error)) return nullptr;
    const pugi::xml_node root = document.document_element();
    const auto where = WhereIn(xml, file);
    if (std::string_view(root.name()) != "Clip") {
        error = fmt::format("{}: expected <Clip>", where(root));
        return nullptr;
    }
    return AnimationClip::Read(root, where, assets, error);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view xml,
                                                              std::string_view file, Assets& assets,
                                                              std::string& error) {
    pugi::xml_document document;
    if (!Load(document, xml, file, error)) return nullptr;
    const pugi::xml_node root = document.document_element();
    const auto where = WhereIn(xml, file);
    // Returning nullptr from here lets a check set the error and leave Parse in one statement.
    auto fail = [&](const pugi::xml_node& at, std::string message) {
        error = fmt::format("{}: {}", where(at), message);
        return nullptr;
    };
    if (std::string_view(root.name()) != "AnimatorController")
        return fail(root, "expected <AnimatorController>");

    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(file);
    for (const pugi::xml_node& node : root.children("Parameter")) {
        controller->parameters.emplace_back(node.attribute("name").as_string(),
                                            node.attribute("default").as_bool(false));
    }
    // States first, so that transitions may point forward.
    for (const pugi::xml_node& node : root.children("State")) {
        AnimatorState state;
        state.name = node.attribute("name").as_string();
        if (state.name.empty()) return fail(node, "a state without a name");
        // Names are kept unique and non-empty because transitions, the default and Animator::Play
        // all find a state by name, and FindState stops at the first match.
        if (controller->FindState(state.name))
            return fail(node, fmt::format("a second state '{}'", state.name));
        state.speed = node.attribute("speed").as_float(1.0f);
        // The clip attribute takes precedence over an inner Clip element; a state with neither
        // keeps a null clip, which Animator allows for.
        if (const pugi::xml_attribute clip = node.attribute("clip")) {
            state.clip = assets.Load<AnimationClip>(clip.as_string());
            if (!state.clip) return fail(node, fmt::format("no clip '{}'", clip.as_string()));
        } else if (const pugi::xml_node inner = node.child("Clip")) {
            auto clip = AnimationClip::Read(inner, where, assets, error);
            // Read has already filled in error, so going through fail would overwrite its more
            // exact message.
            if (!clip) return nullptr;
            if (clip->name.empty()) clip->name = state.name;
            state.clip = std::move(clip);
        }
        controller->states.push_back(std::move(state));
    }
    // At least one state must exist: defaultState starts at 0, and Animator indexes states without
    // a bounds check.
    if (controller->states.empty()) return fail(root, "a controller without states");
    // Stray text counts as a child with an empty name, so it is refused here as well.
    for (const pugi::xml_node& other : root.children()) {
        const std::string_view kind = other.name();
        if (kind != "Parameter" && kind != "State")
            return fail(other, fmt::format("unknown element '{}'", kind));
    }

    size_t index = 0;
    for (const pugi::xml_node& node : root.children("State")) {
        // This walk meets the same State nodes in the same order as the first, which pushed one
        // state for each, so index pairs them up. states no longer grows, which keeps the
        // reference valid.
        AnimatorState& state = controller->states[index++];
        for (const pugi::xml_node& child : node.children()) {
            const std::string_view kind = child.name();
            if (kind == "Clip") continue;
            if (kind != "Transition") return fail(child, fmt::format("unknown element '{}'", kind));
            AnimatorTransition transition;
            const std::string_view to = child.attribute("to").as_string();
            // A missing "to" reads as an empty string, which matches no state since names cannot
            // be empty.
            auto target = controller->FindState(to);
            if (!target) return fail(child, fmt::format("no state '{}' to go to", to));
            transition.to = *target;
            if (const pugi::xml_attribute exit = child.attribute("exitTime"))
                transition.exitTime = exit.as_float();
            const std::string_view when = child.attribute("when").as_string();
            size_t i = 0;
            // For example, "open !locked" gives (index of open, true) and (index of locked,
            // false). Trailing spaces leave an empty word, and the loop ends there.
            while (i < when.size()) {
                while (i < when.size() && when[i] == ' ') ++i;
                const size_t start = i;
                while (i < when.size() && when[i] != ' ') ++i;
                if (i == start) break;
                std::string_view word = when.substr(start, i - start);
                const bool wanted = word[0] != '!';
                if (!wanted) word.remove_prefix(1);
                auto parameter = controller->FindParameter(word);
                if (!parameter) return fail(child, fmt::format("no parameter '{}'", word));
                transition.conditions.emplace_back(*parameter, wanted);
            }
            // With neither, the transition would pass whenever it was tested, and the state would
            // be left at the first check that reached it.
            if (transition.conditions.empty() && !transition.exitTime)
                return fail(child, "a transition needs a condition or an exit time");
            state.transitions.push_back(std::move(transition));
        }
    }
    // Without this attribute defaultState stays 0, the first state in the file.
    if (const pugi::xml_attribute initial = root.attribute("default")) {
        auto found = controller->FindState(initial.as_string());
        if (!found) return fail(root, fmt::format("no default state '{}'", initial.as_string()));
        controller->defaultState = *found;
    }
    return controller;
}

}  // namespace engine
