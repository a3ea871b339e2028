#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// Calls to and from the Android side. They are inert, and answer nothing, unless the platform is
// Android and the host provides an `AndroidRuntime`.

namespace tl {

class AndroidJavaObject;

/// Nothing, a number, a text or an object.
using AndroidValue =
    std::variant<std::monostate, int, std::string, std::shared_ptr<AndroidJavaObject>>;
using AndroidArguments = std::vector<AndroidValue>;

/// An object on the other side.
class AndroidJavaObject {
 public:
  virtual ~AndroidJavaObject() = default;
  virtual AndroidValue Call(const std::string& method, const AndroidArguments& arguments) = 0;
};

/// The device through which such objects are first reached.
class AndroidRuntime {
 public:
  virtual ~AndroidRuntime() = default;
  virtual std::shared_ptr<AndroidJavaObject> StaticField(const std::string& className,
                                                         const std::string& field) = 0;
};

/// A class on the other side, by its full name.
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(std::string name) : name_(std::move(name)) {}

  /// The object in a static field, or none.
  std::shared_ptr<AndroidJavaObject> GetStatic(const std::string& field) const;

 private:
  std::string name_;
};

/// An object of ours that the other side calls as one of its interfaces.
class AndroidJavaProxy : public AndroidJavaObject {
 public:
  explicit AndroidJavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

  const std::string& InterfaceName() const { return interfaceName_; }
  virtual AndroidValue Invoke(const std::string& method, const AndroidArguments& arguments) = 0;

  AndroidValue Call(const std::string& method, const AndroidArguments& arguments) final {
    return Invoke(method, arguments);
  }

 private:
  std::string interfaceName_;
};

}  // namespace tl
