/*
 * Pairs each identity with a task that registration completes, so Get may come before or after
 * Reigster. Both go through GetHandler, which makes the entry on first use.
 */
#include "framework/identity/IdentityManager.h"

namespace framework {

void IdentityManager::HandlerData::SetResult(engine::SceneObject* object) {
    // A completed source is swapped for a fresh one, so registering an identity again gives later
    // Get calls the new object.
    if (taskCompletion.IsCompleted()) taskCompletion = {};
    taskCompletion.TrySetResult(Found(object));
    obj = object;
}

IdentityManager::HandlerData& IdentityManager::GetHandler(std::string_view identity) {
    auto it = datas_.find(identity);
    if (it == datas_.end()) it = datas_.emplace(std::string(identity), HandlerData{}).first;
    return it->second;
}

void IdentityManager::ReigsterIdentity(std::string_view identity, engine::SceneObject* object) {
    if (object) object->SetIdentity(std::string(identity));
    GetHandler(identity).SetResult(object);
}

void IdentityManager::DereigsterIdentity(std::string_view identity) {
    auto it = datas_.find(identity);
    if (it == datas_.end()) return;
    // An entry not yet completed was made by Get; erasing it would cut its waiters off from a
    // later registration.
    if (!it->second.taskCompletion.IsCompleted()) return;  // only waiters: they wait on
    datas_.erase(it);
}

engine::Task<IdentityManager::Found> IdentityManager::Get(std::string_view identity) {
    return GetHandler(identity).taskCompletion.GetTask();
}

}  // namespace framework
