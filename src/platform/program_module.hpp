#pragma once
// The program's own modules: shared libraries beside the program that hold the services
// most starts never use (sounds, printing, the desktop keyring), opened the first time the
// service is wanted, so the libraries they pull in are not loaded before the first window.
// A module hands out its service through one routine of C linkage that takes no arguments
// and returns a pointer to the service's interface; the module stays open to the end.

#include <filesystem>
#include <string>

namespace tolvane {

// The folder the modules are looked for in: the running program's own unless set.
std::filesystem::path ProgramModuleFolder();
void SetProgramModuleFolder(std::filesystem::path folder);

struct ModuleOpening {
  void* service = nullptr;
  // Why the module cannot be used, naming it: empty when `service` is set.
  std::string problem;
};

// Opens `fileName` in the module folder (once: a module that opened is not opened again)
// and calls its routine `entry`.
ModuleOpening OpenProgramModule(const std::string& fileName, const char* entry);

// The same, with the service as the interface the caller knows it by.
template <class Service>
struct ModuleService {
  Service* service = nullptr;
  std::string problem;
};
template <class Service>
ModuleService<Service> OpenModuleService(const std::string& fileName, const char* entry) {
  ModuleOpening opening = OpenProgramModule(fileName, entry);
  return {static_cast<Service*>(opening.service), std::move(opening.problem)};
}

}  // namespace tolvane
