// One way to reach files, whether they lie in a folder or in a zip archive.
#pragma once

#include <string>
#include <vector>

#include "common/system/zip_archive.h"
#include "common/util/bytes.h"
#include "common/util/date_time.h"

namespace vasko {

class FileAccess {
 public:
  virtual ~FileAccess() = default;

  // Every file below the folder, at any depth.
  virtual std::vector<std::wstring> ListFiles(const std::wstring& folder) const = 0;
  virtual bool Read(const std::wstring& name, Bytes& out) const = 0;
  virtual bool Write(const std::wstring& name, ByteView bytes) = 0;
  virtual DateTime GetWriteTime(const std::wstring& name) const = 0;
};

// Names are paths.
class LocalFileAccess final : public FileAccess {
 public:
  std::vector<std::wstring> ListFiles(const std::wstring& folder) const override;
  bool Read(const std::wstring& name, Bytes& out) const override;
  bool Write(const std::wstring& name, ByteView bytes) override;
  DateTime GetWriteTime(const std::wstring& name) const override;
};

// Names are entry names. The archive is open only during a call, so it can be replaced between two.
class ArchiveFileAccess final : public FileAccess {
 public:
  // Refuses an empty path.
  bool SetPath(const std::wstring& path);

  // The folder is a plain prefix: "gui/img" also selects "gui/imgx".
  std::vector<std::wstring> ListFiles(const std::wstring& folder) const override;
  bool Read(const std::wstring& name, Bytes& out) const override;
  // Always fails.
  bool Write(const std::wstring& name, ByteView bytes) override;
  // An empty name stands for the archive file itself, whose time is in UTC.
  DateTime GetWriteTime(const std::wstring& name) const override;

  // Appends to `out`.
  bool ReadAt(EntryPosition position, Bytes& out) const;
  EntryMap GetEntries() const;

 private:
  std::wstring path_;
};

}  // namespace vasko
