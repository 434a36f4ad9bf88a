/*
 * Builds Android calls step by step over the Java bridge for store pages and the installed-package
 * check, and hands plain addresses to the backends' UrlHandler. The Facebook page uses both: the
 * package check decides which address the handler gets. The review component is separate and is
 * created on first request.
 */
#include "services/platform/PlatformManager.h"

#include "services/core/Backends.h"
#include "services/core/SDKSetting.h"
#include "services/java/JavaBridge.h"
#include "services/platform/UrlHandler.h"

#include "engine/Runtime.h"
#include "engine/types/Fields.h"

namespace services {

namespace {

// The activity is read again for each request, so no handle to it is kept between calls.
JavaObject CurrentActivity(JavaVm& vm) {
    return JavaAs<JavaObject>(vm.GetStatic(vm.FindClass(JavaPlayerClass), "currentActivity"));
}

}  // namespace

void PlatformManager::openAPPinMarket(const std::string& appid) {
    JavaVm& vm = Backends::Current().Java();
    const JavaObject activity = CurrentActivity(vm);
    const JavaValue address =
        vm.New(vm.FindClass("java.lang.String"), {"market://details?id=" + appid});
    const JavaObject intentClass = vm.FindClass("android.content.Intent");
    const JavaValue action = vm.GetStatic(intentClass, "ACTION_VIEW");
    const JavaValue uri = vm.CallStatic(vm.FindClass("android.net.Uri"), "parse", {address});
    const JavaValue intent = vm.New(intentClass, {action, uri});
    vm.Call(activity, "startActivity", {intent});
}

void PlatformManager::OpenAppMarket() {
    auto setting = SDKSetting::Ins();
    openAPPinMarket(setting ? setting->PackageName : std::string());
}

void PlatformManager::OpenFacebook() {
    UrlHandler& urls = Backends::Current().Urls();
    if (JudgeHaveApp(SocialAppPackage)) {
        urls.Open(std::string("fb://page/") + SocialPageId);
    } else {
        urls.Open(SocialPageUrl);
    }
}

bool PlatformManager::JudgeHaveApp(const std::string& pageName) {
    JavaVm& vm = Backends::Current().Java();
    const JavaObject packageManager =
        JavaAs<JavaObject>(vm.Call(CurrentActivity(vm), "getPackageManager", {}));
    const JavaObject list =
        JavaAs<JavaObject>(vm.Call(packageManager, "getInstalledPackages", {0}));
    const int size = JavaAs<int>(vm.Call(list, "size", {}));
    // Each package costs two bridge calls, one for the entry and one for its name, so the loop
    // stops at the first match. The comparison is exact: "a.b" does not match "a.b.c".
    for (int i = 0; i < size; ++i) {
        const JavaObject info = JavaAs<JavaObject>(vm.Call(list, "get", {i}));
        if (JavaAs<std::string>(vm.GetField(info, "packageName")) == pageName) return true;
    }
    return false;
}

void OpenUrlBtn::Describe(engine::Type<OpenUrlBtn>& type) {
    type.Field("url", &OpenUrlBtn::url, engine::Optional);
}

void OpenUrlBtn::OnPointerClick(engine::PointerEvent&) { Backends::Current().Urls().Open(url); }

namespace {
struct Review {
    engine::Ref<StoreReviewMgr> instance;
};
}  // namespace

void StoreReviewMgr::Describe(engine::Type<StoreReviewMgr>&) {}

// The reference sits in a runtime service rather than a static variable, so the component belongs
// to the current runtime.
StoreReviewMgr& StoreReviewMgr::Instance() {
    auto& review = engine::Runtime::Current().Service<Review>();
    if (!review.instance) {
        auto& world = engine::Runtime::Current().World();
        engine::SceneObject& object = world.CreateObject("StoreReviewMgr");
        world.KeepAcrossLoads(object);
        review.instance = object.AddComponent<StoreReviewMgr>();
    }
    return *review.instance;
}

}  // namespace services
