// The scene's named kit pools, each with a child object that holds its instances, updated every
// frame in the order they were made. The particle spawner uses the pool "Effect".
#pragma once

#include "foundation/scene/ComponentSingleton.h"
#include "kit/pool/Pool.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

class PoolManager : public foundation::ComponentSingleton<PoolManager> {
public:
    static void Describe(engine::Type<PoolManager>& type);

    // The named pool, made with no cap and no timed destruction when missing.
    Pool& operator[](std::string_view poolName);
    Pool& CreatePool(std::string_view poolName, int maxInstances, bool autoDestory,
                     float autoDestoryIntervial);
    // Clears every pool and forgets them all; destory also removes their holder objects.
    void Clear(bool destory);

    Pool* Find(std::string_view poolName);
    engine::SceneObject* Holder(std::string_view poolName);
    size_t Count() const { return poolList_.size(); }

    void OnFrame() override;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<Pool> pool;
        engine::Ref<engine::SceneObject> holder;
    };
    std::vector<Entry> poolList_;
};

}  // namespace kit
