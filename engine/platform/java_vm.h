// The bridge to Java. The virtual machine is loaded at run time, so the program needs none unless it asks for
// one; once started it stays until the process ends. Calls are synchronous and belong to the thread that
// started it. A Java exception, or a class or method that is not there, is an Error.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Scene;

/// Starts the machine below JAVA_HOME, or else the one that the program was built with, on the classes in
/// `jar`. If that cannot be done, the Error says what is missing.
void startJavaVm(const std::filesystem::path& jar);

/// Has messages from Java posted to `scene`. While there is none, they are dropped.
void deliverJavaMessagesTo(Scene* scene);

using JavaArgument = std::variant<int, float, std::string_view>;

/// A handle to a Java class, for calling its static methods.
class JavaClass {
public:
    /// `name` has dots: "java.lang.System".
    explicit JavaClass(std::string name);

    /// A method that returns nothing.
    void call(const char* method, std::initializer_list<JavaArgument> arguments = {}) const;

    /// A method that returns a text; null reads as the empty one.
    std::string callForText(const char* method, std::initializer_list<JavaArgument> arguments = {}) const;

    /// Gives a body to the class's `static native void method(String object, String method, String text)`,
    /// by which any Java thread sends a message to a scene object.
    void bindMessageSender(const char* method) const;

private:
    void* class_ = nullptr;  ///< A global reference, kept for as long as the machine.
};

}  // namespace engine
