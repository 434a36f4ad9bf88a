#include "foundation/task/AsyncTask.h"

#include "engine/Runtime.h"

namespace foundation {

SingleTask::SingleTask(std::function<void()> action, std::function<bool()> condition)
    : Action([action = std::move(action)] {
          if (action) action();
      }),
      Condition(condition ? std::move(condition) : [] { return true; }) {}

void SingleTask::Execute() {
    if (_excute) return;
    _excute = true;
    Action();
}

namespace {
struct ManagerHost {
    engine::Ref<AsyncTaskManager> instance;
};
}  // namespace

AsyncTaskManager* AsyncTaskManager::Ins() {
    ManagerHost& host = engine::Runtime::Current().Service<ManagerHost>();
    if (AsyncTaskManager* live = host.instance.TryGet()) return live;
    engine::Scene& scene = engine::Runtime::Current().World();
    AsyncTaskManager* found = nullptr;
    scene.ForEachObject([&](engine::SceneObject& object) {
        if (!found && object.ActiveInHierarchy()) found = object.GetComponent<AsyncTaskManager>();
    });
    if (!found) {
        engine::SceneObject& object = scene.CreateObject("");
        scene.KeepAcrossLoads(object);
        found = object.AddComponent<AsyncTaskManager>();
    }
    host.instance = found;
    return found;
}

}  // namespace foundation
