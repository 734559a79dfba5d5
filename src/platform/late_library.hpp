#pragma once
// A shared library opened at its first use rather than when the program starts, and the
// routines the program takes from it.

#include <dlfcn.h>

#include <string>

namespace tolvane {

struct LateLibrary {
  void* handle = nullptr;
  // Why the library cannot be used: the loader's word, or the first routine it lacks.
  std::string problem;

  explicit LateLibrary(const char* soname) : handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (handle == nullptr) {
      const char* why = dlerror();
      problem = why != nullptr ? why : std::string(soname) + " was not found";
    }
  }

  // `function` set to the library's routine `name`; the first one missing is the problem.
  template <class F>
  void Find(F& function, const char* name) {
    if (handle == nullptr) return;
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (function == nullptr && problem.empty()) problem = std::string("it has no ") + name;
  }
};

}  // namespace tolvane
