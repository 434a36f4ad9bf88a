/*
 * Answers questions about described classes from their type descriptions, and names functions from
 * the call site or the stack. The lists hold pointers into those descriptions, not copies, so a
 * caller must not keep them longer than the descriptions. Searches over classes go through the
 * types registered with the current run and keep their order.
 */
#include "foundation/reflect/ReflectionUtil.h"

#include "engine/Runtime.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace foundation::ReflectionUtil {

std::vector<const engine::MemberInfo*> GetAllStaticFields(const engine::TypeInfo& type) {
    std::vector<const engine::MemberInfo*> fields;
    for (const auto& m : type.staticMembers) fields.push_back(&m);
    return fields;
}

std::optional<std::vector<const engine::MethodInfo*>> GetStaticMethods(
    const engine::TypeInfo& type) {
    if (!type.isObject && type.createValue) return std::nullopt;
    std::vector<const engine::MethodInfo*> methods;
    for (const auto& m : type.staticMethods) methods.push_back(&m);
    return methods;
}

bool IsSubClass(const engine::TypeInfo& type, const engine::TypeInfo& baseType) {
    // The walk starts at the base, so a type is no subclass of itself and GetSubClasses leaves out
    // the type it was asked about.
    for (const engine::TypeInfo* t = type.base; t; t = t->base) {
        if (t == &baseType) return true;
    }
    return false;
}

std::vector<const engine::TypeInfo*> GetSubClasses(const engine::TypeInfo& type) {
    std::vector<const engine::TypeInfo*> found;
    for (const auto& t : engine::Runtime::Current().Types().Types()) {
        if (IsSubClass(*t, type)) found.push_back(t.get());
    }
    return found;
}

std::vector<const engine::TypeInfo*> GetClassesInNamespace(std::string_view text) {
    std::vector<const engine::TypeInfo*> found;
    for (const auto& t : engine::Runtime::Current().Types().Types()) {
        // A plain substring test on the name: text may match anywhere in it, and an empty text
        // matches every type.
        if (t->name.find(text) != std::string::npos) found.push_back(t.get());
    }
    return found;
}

std::string GetCurrentMethod(std::source_location where) { return where.function_name(); }

std::string GetFatherMethod() {
    // This function, the one that calls it, and its caller.
    void* frames[3];
    if (backtrace(frames, 3) < 3) return {};
    Dl_info info{};
    // dladdr can find the module yet no symbol, which leaves dli_sname null.
    if (!dladdr(frames[2], &info) || !info.dli_sname) return {};
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    // A name that is not mangled, such as main, fails to demangle and is returned as it stands.
    return status == 0 && readable ? readable.get() : info.dli_sname;
}

}  // namespace foundation::ReflectionUtil
