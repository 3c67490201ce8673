/*
 * Loads a Java virtual machine with dlopen, calls static methods of its classes through JNI, and
 * passes messages from Java on to a scene. `startJavaVm` sets `mainEnvironment`; each operation of
 * a JavaClass then opens a Visit on it, which fails while it is null. Arguments pass through Call,
 * which builds the signature and the Java values, then the JNI function runs, and `check` turns an
 * exception into an Error. Messages come the other way, on whichever thread Java uses, so the
 * receiving scene sits behind a mutex.
 */
#include "engine/platform/java_vm.h"

#include "engine/core/error.h"

#ifdef FOURLANE_JAVA_HOME

#include <dlfcn.h>
#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/platform/utf16.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Null until the machine has started. JNI ties an environment to one thread, so code that Java
// calls must use the one it is handed instead.
JNIEnv* mainEnvironment = nullptr;
// Guards `receiver`, and stays locked while a message is posted to it.
std::mutex receiverMutex;
Scene* receiver = nullptr;

// Null gives an empty text. The length counts UTF-16 units, so a character outside the basic plane
// takes two of them.
std::string textOf(JNIEnv* java, jobject string) {
    if (!string) return {};
    std::u16string units(java->GetStringLength(static_cast<jstring>(string)), u'\0');
    java->GetStringRegion(static_cast<jstring>(string), 0, static_cast<jsize>(units.size()),
                          reinterpret_cast<jchar*>(units.data()));
    return fromUtf16(units);
}

void JNICALL receiveMessage(JNIEnv* java, jclass, jstring object, jstring method, jstring text) {
    const std::lock_guard lock(receiverMutex);
    // Converts with the calling thread's own environment; `mainEnvironment` would be wrong on any
    // other thread.
    if (receiver) receiver->post(textOf(java, object), textOf(java, method), textOf(java, text));
}

/// One visit to the Java side. The local references made during it end with it.
class Visit {
public:
    Visit() {
        constexpr jint kLocalReferences = 16;
        // Comes before the push: a constructor that throws runs no destructor, so no frame would
        // be popped.
        if (!mainEnvironment) fail("no Java virtual machine is running");
        mainEnvironment->PushLocalFrame(kLocalReferences);
    }
    // The null argument carries no reference out of the frame. Whatever a caller needs must be
    // copied, or made global, before the Visit ends.
    ~Visit() { mainEnvironment->PopLocalFrame(nullptr); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    JNIEnv* operator->() const { return mainEnvironment; }

    /// Turns a pending Java exception into an Error.
    void check() const {
        JNIEnv* java = mainEnvironment;
        jthrowable thrown = java->ExceptionOccurred();
        if (!thrown) return;
        // JNI allows hardly any calls while an exception is pending, so it is cleared before its
        // description is fetched.
        java->ExceptionClear();
        jmethodID describe =
            java->GetMethodID(java->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        jobject description = describe ? java->CallObjectMethod(thrown, describe) : nullptr;
        // `toString` may itself throw, or not be found. Left pending, that exception would spoil
        // the next call; cleared, it just leaves the Error without a text.
        java->ExceptionClear();
        throw Error(textOf(java, description));
    }
};

/// A static method, found by the types of its arguments, and those arguments as Java values.
struct Call {
    jmethodID method = nullptr;
    std::vector<jvalue> values;

    // The arguments 3, 0.5f and "hi" with the result type "V" give the signature
    // "(IFLjava/lang/String;)V". JNI looks for exactly that one, so a Java method that takes a
    // long or a double is not found.
    Call(const Visit& java, jclass owner, const char* name, std::initializer_list<JavaArgument> arguments,
         std::string_view resultType) {
        std::string types;
        for (const JavaArgument& argument : arguments) {
            if (const auto* integer = std::get_if<int>(&argument)) {
                types += 'I';
                values.push_back({.i = *integer});
            } else if (const auto* number = std::get_if<float>(&argument)) {
                types += 'F';
                values.push_back({.f = *number});
            } else {
                const std::u16string units = toUtf16(std::get<std::string_view>(argument));
                types += kStringType;
                // The string is a local reference in the Visit's frame, so a Call must not outlive
                // its Visit.
                values.push_back({.l = java->NewString(reinterpret_cast<const jchar*>(units.data()),
                                                       static_cast<jsize>(units.size()))});
                java.check();
            }
        }
        // A method that is not found leaves an exception pending, which the check below reports
        // before the null ID can be used.
        method = java->GetStaticMethodID(owner, name, fmt::format("({}){}", types, resultType).c_str());
        java.check();
    }
};

}  // namespace

void startJavaVm(const std::filesystem::path& jar) {
    // A second call does nothing, even with another jar.
    if (mainEnvironment) return;
    const char* chosenHome = std::getenv("JAVA_HOME");
    // An empty JAVA_HOME counts as unset.
    const std::filesystem::path home = chosenHome && *chosenHome ? chosenHome : FOURLANE_JAVA_HOME;
    void* library = dlopen((home / "lib/server/libjvm.so").c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!entry) {
        fail("there is no Java virtual machine in {}: install default-jre-headless or set JAVA_HOME",
             home.string());
    }
    // The machine would start even without its jar, and the mistake would show only when the first
    // class is looked up.
    if (!std::filesystem::exists(jar)) fail("the Java classes are missing: {}", jar.string());

    // A small guest, which leaves the program its signals and its main thread's whole stack.
    std::string settings[] = {"-Djava.class.path=" + jar.string(),
                              "-Xmx64m",
                              "-Xss8m",
                              "-Xrs",
                              "-Xint",
                              "-XX:+UseSerialGC",
                              "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    // The options point into `settings`, which must therefore stay alive and unchanged until the
    // machine is created.
    for (std::string& setting : settings) options.push_back({setting.data(), nullptr});
    // JNI_FALSE makes an option that the machine does not know a failure to start.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* machine = nullptr;
    void* environment = nullptr;
    // The header supplies only the function's type. The address comes from dlsym, so the program
    // does not link to the library.
    const jint result =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry)(&machine, &environment, &arguments);
    if (result != JNI_OK)
        fail("the Java virtual machine in {} does not start (code {})", home.string(), result);
    mainEnvironment = static_cast<JNIEnv*>(environment);
}

// Waits for a message that is just being posted. Once this returns the former scene gets no more,
// so a scene must be replaced here before it is destroyed.
void deliverJavaMessagesTo(Scene* scene) {
    const std::lock_guard lock(receiverMutex);
    receiver = scene;
}

JavaClass::JavaClass(std::string name) {
    const Visit java;
    // JNI wants slashes: "java.lang.System" becomes "java/lang/System".
    std::ranges::replace(name, '.', '/');
    jclass found = java->FindClass(name.c_str());
    java.check();
    // The reference that was found ends with this Visit; the global one lets later calls use the
    // class.
    class_ = java->NewGlobalRef(found);
}

void JavaClass::call(const char* method, std::initializer_list<JavaArgument> arguments) const {
    const Visit java;
    const Call call(java, static_cast<jclass>(class_), method, arguments, "V");
    java->CallStaticVoidMethodA(static_cast<jclass>(class_), call.method, call.values.data());
    java.check();
}

std::string JavaClass::callForText(const char* method, std::initializer_list<JavaArgument> arguments) const {
    const Visit java;
    const Call call(java, static_cast<jclass>(class_), method, arguments, kStringType);
    jobject result =
        java->CallStaticObjectMethodA(static_cast<jclass>(class_), call.method, call.values.data());
    // Must come before the result is read, which means nothing if the method threw.
    java.check();
    return textOf(mainEnvironment, result);
}

void JavaClass::bindMessageSender(const char* method) const {
    const Visit java;
    std::string name = method;
    // Three strings and no result, to match `receiveMessage`. The cast below hides its type, so
    // the two must be changed together.
    std::string signature = fmt::format("({0}{0}{0})V", kStringType);
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(&receiveMessage)};
    java->RegisterNatives(static_cast<jclass>(class_), &native, 1);
    java.check();
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The leak check at exit cannot follow the machine's own heap, and crashes on its threads.
extern "C" int __lsan_is_turned_off() {
    // Not zero skips the leak check, so a run that never started the machine is still checked.
    return engine::mainEnvironment != nullptr;
}
#endif

#else  // Built without a JDK: no machine starts, so there is never a class to call.

namespace engine {

void startJavaVm(const std::filesystem::path&) {
    fail("this program was built without Java: install default-jdk-headless and build it again");
}

void deliverJavaMessagesTo(Scene*) {}

JavaClass::JavaClass(std::string) {
    fail("no Java virtual machine is running");
}

void JavaClass::call(const char*, std::initializer_list<JavaArgument>) const {}

std::string JavaClass::callForText(const char*, std::initializer_list<JavaArgument>) const {
    return {};
}

void JavaClass::bindMessageSender(const char*) const {}

}  // namespace engine

#endif
