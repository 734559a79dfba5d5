/*
 * Declares the libzip implementation of ZipService, so callers can make, list and unpack archives
 * without including libzip's own header.
 */
#pragma once
// The zip service on libzip.

#include "core/data/zip_service.hpp"

namespace tolvane {

class LibzipService : public ZipService {
 public:
  void CreateArchive(const fs::path& archive, std::span<const fs::path> files) override;
  std::vector<std::string> ListMembers(const fs::path& archive) override;
  ZipExtract ExtractMember(const fs::path& archive, std::string_view name, const fs::path& folder) override;
};

}  // namespace tolvane
