// Small formatting helpers used everywhere on screen, and the state machine of small display
// cycles.
#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Color.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework::Extend {

// The short number of every amount: divided by 1000 while above 1000, with K, M, B, G, T and
// then two letters (Aa, Ab, ...). Infinity and NaN give "∞" and "?".
std::string NumberToString(double value, bool sign);
std::string NumberToString(const engine::BigInt& value, bool sign);
// rate × 100 with group separators, then "%".
std::string RateToString(float rate);
std::string ToHtmlColorStr(std::string_view text, engine::Color color);
// True when a number drawn uniformly from min to max is below rate.
bool RandomRange(float rate, float min, float max);

}  // namespace framework::Extend

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace framework::Extend {

// Binds the label to a term, then sets the parameters (names and values alternately).
void SetTerm(engine::Text* label, std::string_view name, const std::vector<std::string>& param);
// The term when the localisation knows it; else the label shows defaultValue and keeps the term it
// had. Then the parameters.
void SetTerm(engine::Text* label, std::string_view name, const std::string& defaultValue,
             const std::vector<std::string>& param);
// Names and values alternately, each set in turn; an empty or odd-length list sets nothing.
void SetTermParam(engine::Text* label, const std::vector<std::string>& param);

// The position of the first element equal to item, or -1.
template <class Range, class T>
int IndexOf(const Range& range, const T& item) {
    int index = 0;
    for (const auto& element : range) {
        if (item == element) return index;
        ++index;
    }
    return -1;
}

// Local position zero and local scale one, after moving under parent keeping the world position.
void ResetPosAndScale(engine::Transform& transform, engine::Transform& parent);
void ResetPosAndScale(engine::Transform& transform);

}  // namespace framework::Extend

namespace framework {

class StateMachine {
public:
    class State {
    public:
        explicit State(std::string stateName) : name(std::move(stateName)) {}
        virtual ~State() = default;
        virtual std::string OnEnter() = 0;
        virtual std::string OnTick() = 0;
        virtual void OnExit() {}
        std::string name;
    };

    // Throws std::invalid_argument for a name already present.
    void AddState(std::unique_ptr<State> state);
    // Throws std::out_of_range for a name never added (after exiting the current state).
    void SetState(const std::string& name);
    void Update();
    const State* Current() const { return current_; }

    std::string state;

private:
    std::map<std::string, std::unique_ptr<State>> dic_;
    State* current_ = nullptr;
};

class EmptyState : public StateMachine::State {
public:
    EmptyState(std::string name, std::function<void()> onEnter)
        : State(std::move(name)), onEnter_(std::move(onEnter)) {}
    std::string OnEnter() override;
    std::string OnTick() override { return name; }

private:
    std::function<void()> onEnter_;
};

class SimpleState : public StateMachine::State {
public:
    SimpleState(std::string name, std::string nextState, std::function<void()> onEnter)
        : State(std::move(name)), nextState_(std::move(nextState)), onEnter_(std::move(onEnter)) {}
    std::string OnEnter() override;
    std::string OnTick() override { return nextState_; }

private:
    std::string nextState_;
    std::function<void()> onEnter_;
};

// Hands over to nextState once time seconds of game time have passed in it.
class TimerState : public StateMachine::State {
public:
    TimerState(std::string name, float time, std::string nextState, std::function<void()> onEnter,
               std::function<void()> onExit)
        : State(std::move(name)),
          time_(time),
          nextState_(std::move(nextState)),
          onEnter_(std::move(onEnter)),
          onExit_(std::move(onExit)) {}
    std::string OnEnter() override;
    std::string OnTick() override;
    void OnExit() override {
        if (onExit_) onExit_();
    }
    float timer = 0;

private:
    float time_;
    std::string nextState_;
    std::function<void()> onEnter_;
    std::function<void()> onExit_;
};

}  // namespace framework
