/*
 * Finds the BasicDate row by a checked cast, else lends the row of the runtime's Zeros service, so
 * callers need no null check.
 */
#include "shop/Tables.h"

namespace shop::Tables {
namespace {
struct Zeros {
    GameConfig::BasicDate row;
};
}  // namespace

const GameConfig::BasicDate& Basic() {
    auto row = std::dynamic_pointer_cast<GameConfig::BasicDate>(
        framework::ConfigManager::Instance().BasicConficRow());
    if (row) return *row;
    return engine::Runtime::Current().Service<Zeros>().row;
}

}  // namespace shop::Tables
