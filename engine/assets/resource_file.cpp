/*
 * Maps resource paths, which carry no extension, to files under the resource folders, and reads
 * those files. List walks the folders and gives paths in the form that Find takes; Find picks one
 * file for a path. The resulting ResourceFile is then read through ReadBytes or ReadYaml, where an
 * empty result from ReadWholeFile becomes a DataError.
 */
#include "engine/assets/resource_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace tl {

namespace fs = std::filesystem;

std::optional<ResourceFile> ResourceFile::Find(std::string_view path, Extensions extensions) {
  const std::string clean = ReplaceAll(path, "\\", "/");
  for (const std::string_view step : Split(clean, '/')) {
    if (step.empty() || step == "..") return std::nullopt;
  }
  // Folders outrank extensions: with folders a and b and extensions .svg and .png, a/x.png is
  // chosen before b/x.svg.
  for (const std::string& folder : Application::Profile().resourceFolders) {
    for (const std::string_view extension : extensions) {
      const std::string file = folder + "/" + clean + std::string(extension);
      if (std::error_code error; fs::is_regular_file(file, error)) return ResourceFile{clean, file};
    }
  }
  return std::nullopt;
}

std::vector<std::string> ResourceFile::List(std::string_view folder, Extensions extensions) {
  return List(Application::Profile().resourceFolders, folder, extensions);
}

std::vector<std::string> ResourceFile::List(std::span<const std::string> roots,
                                            std::string_view folder, Extensions extensions) {
  // The set sorts the paths and merges files that differ only in extension or root: x.svg and
  // x.png both give x.
  std::set<std::string> paths;
  for (const fs::path root : roots) {
    std::error_code missing;
    const fs::path start = root / ReplaceAll(folder, "\\", "/");
    for (const auto& entry : fs::recursive_directory_iterator(start, missing)) {
      if (std::ranges::count(extensions, entry.path().extension().string()) == 0) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

std::string ResourceFile::ReadBytes() const {
  auto bytes = ReadWholeFile(file);
  if (!bytes) throw DataError(file + ": cannot be read");
  return std::move(*bytes);
}

Node ResourceFile::ReadYaml() const { return ParseYaml(ReadBytes(), file); }

std::optional<std::string> ReadWholeFile(const std::string& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // An empty file passes with an empty string, while a file that turns out shorter than its size
  // fails here.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace tl
