// Root of everything the engine can point at: scene objects, components and the game's model
// objects. An Object can be reached through Ref<T>, which turns false once the object is destroyed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class TypeInfo;
class Object;

// Shared between an object and every Ref to it. Lives until the object and all its Refs are gone.
struct RefBlock {
    Object* target = nullptr;
    uint32_t refs = 0;
};

class DestroyedObjectError : public std::logic_error {
public:
    DestroyedObjectError() : std::logic_error("use of a destroyed or empty reference") {}
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment the object is destroyed, even while its memory is still held.
    bool Alive() const { return alive_; }

    // The registered type of the object's class, or nullptr for a class never described.
    const TypeInfo* ClassInfo() const { return type_; }
    void SetClassInfo(const TypeInfo* type) { type_ = type; }

    RefBlock* Block();

protected:
    // Ends every Ref to this object. The memory may stay until the end of the frame.
    void MarkDestroyed();

private:
    RefBlock* block_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool alive_ = true;
};

// A checked, non-owning reference. Copying it costs no allocation.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : block_(target ? static_cast<Object*>(target)->Block() : nullptr) { Retain(); }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : block_(other.block_) { Retain(); }
    Ref(Ref&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : block_(other.Block()) { Retain(); }
    ~Ref() { Release(); }

    Ref& operator=(const Ref& other) {
        if (block_ != other.block_) {
            Release();
            block_ = other.block_;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }

    explicit operator bool() const { return block_ && block_->target; }

    // Throws DestroyedObjectError when the target is gone.
    T* Get() const {
        if (!*this) throw DestroyedObjectError();
        return static_cast<T*>(block_->target);
    }
    T* TryGet() const { return *this ? static_cast<T*>(block_->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Two references are equal when they point at the same object, or are both empty or dead.
    bool operator==(const Ref& other) const { return TryGet() == other.TryGet(); }
    bool operator==(const T* other) const { return TryGet() == other; }

    RefBlock* Block() const { return block_; }

private:
    void Retain() {
        if (block_) ++block_->refs;
    }
    // g++ 12 sees a use after free when two inlined copies of a Ref release the same block one
    // after the other; the count makes the second release the only one that deletes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
    void Release() {
        if (block_ && --block_->refs == 0 && !block_->target) delete block_;
        block_ = nullptr;
    }
#pragma GCC diagnostic pop

    RefBlock* block_ = nullptr;
};

}  // namespace engine
