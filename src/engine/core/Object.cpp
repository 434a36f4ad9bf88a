/*
 * Ends an object's references: the shared block loses its target, and whichever side lets go last
 * deletes the block.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() { MarkDestroyed(); }

RefBlock* Object::Block() {
    if (!block_ && alive_) block_ = new RefBlock{this, 0};  // owned jointly with the Refs
    return block_;
}

void Object::MarkDestroyed() {
    alive_ = false;
    if (!block_) return;
    block_->target = nullptr;
    if (block_->refs == 0) delete block_;
    block_ = nullptr;
}

}  // namespace engine
