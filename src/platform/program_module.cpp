/*
 * Finds a module's shared library, calls its entry routine and hands back the service pointer. The
 * folder is worked out first, then the cache of opened services is searched, and only a miss loads
 * a library. Failures come back as text in `problem`, not as exceptions.
 */
#include "platform/program_module.hpp"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/late_library.hpp"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

std::mutex& ModuleMutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path& ChosenFolder() {
  static fs::path folder;
  return folder;
}

// Services of the modules opened so far, by the module's path and entry.
std::map<std::pair<std::string, std::string>, void*>& OpenedServices() {
  static std::map<std::pair<std::string, std::string>, void*> opened;
  return opened;
}

}  // namespace

// A folder that was set wins; otherwise the target of the /proc/self/exe link gives its parent, or
// an empty path if the link cannot be read.
fs::path ProgramModuleFolder() {
  {
    std::lock_guard lock(ModuleMutex());
    if (!ChosenFolder().empty()) return ChosenFolder();
  }
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

void SetProgramModuleFolder(fs::path folder) {
  std::lock_guard lock(ModuleMutex());
  ChosenFolder() = std::move(folder);
}

ModuleOpening OpenProgramModule(const std::string& fileName, const char* entry) {
  // Asked for before the lock is taken: ProgramModuleFolder locks the same mutex, which is not
  // recursive.
  const fs::path folder = ProgramModuleFolder();
  std::lock_guard lock(ModuleMutex());
  if (folder.empty()) return {nullptr, "the module " + fileName + " cannot be found: the program's folder is unknown"};
  const fs::path file = folder / fileName;
  // The full path is in the key, so after a change of folder the same file name is opened afresh.
  const auto key = std::make_pair(file.string(), std::string(entry));
  if (const auto found = OpenedServices().find(key); found != OpenedServices().end()) return {found->second, {}};
  LateLibrary library(file.c_str());
  if (library.handle == nullptr)
    return {nullptr, "the module " + fileName + " cannot be opened (" + library.problem + ")"};
  void* (*routine)() = nullptr;
  library.Find(routine, entry);
  if (routine == nullptr) {
    dlclose(library.handle);
    return {nullptr, "the module " + fileName + " is not this program's (" + library.problem + ")"};
  }
  void* service = routine();
  if (service == nullptr) return {nullptr, "the module " + fileName + " gave no service"};
  OpenedServices().emplace(key, service);
  return {service, {}};
}

}  // namespace tolvane
