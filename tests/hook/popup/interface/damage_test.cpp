// Jobs over files and stored values with damaged bytes. They may fail, but they must end.
#include <gtest/gtest.h>

#include <random>

#include "common/system/file_util.h"
#include "common/system/registry_util.h"
#include "common/util/byte_buffer.h"
#include "tests/support/busy_job.h"
#include "tests/support/message_boxes.h"

namespace vasko {
namespace {

constexpr int kRounds = 12;

class DamagedBytes : public testing::Test {
 protected:
  DamagedBytes() { job.ExpectToWork(L"first"); }
  ~DamagedBytes() override {
    WriteArchive(BusyArchive());
    job.ExpectToWork(L"last");
  }

  // One change among the first `reach` bytes.
  std::string Damage(std::string bytes, std::size_t reach = std::string::npos) {
    const std::size_t at = random_() % std::min(bytes.size(), reach);
    switch (random_() % 8) {
      case 0:
        return bytes.substr(0, at);
      case 1:
        return bytes.replace(at, 4, "\xFF\xFF\xFF\x7F");
      case 2:
        bytes[at] = static_cast<char>(random_());
        return bytes;
      default:
        // Most such changes leave a text well-formed.
        bytes[at] ^= 1 << random_() % 4;
        return bytes;
    }
  }

  void WriteArchive(const Files& entries) {
    driver.folder.Zip(L"module.cfz", entries);
    job.RemoveCaches();
  }

  void Print() { EXPECT_NE(job.Print(L"new"), HookStatus::Failure); }

  // Caches count only while they have the archive's time, so the file keeps its own.
  static void Overwrite(const std::wstring& path, const std::string& bytes) {
    const DateTime time = FileUtil::GetWriteTime(path);
    WriteWholeFile(path, bytes);
    FileUtil::SetTimes(path, time);
  }

  const TestDriver driver{BusyArchive()};
  const MessageBoxes boxes{driver.library.Module()};
  BusyJob job{driver};

 private:
  std::mt19937 random_{1};
};

TEST_F(DamagedBytes, OfTheArchive) {
  const std::wstring path = driver.folder.Path(L"module.cfz");
  const std::string archive = *ReadWholeFile(path);
  for (int round = 0; round < kRounds; ++round) {
    Overwrite(path, Damage(archive));
    // By the index of the bytes before, then by one of its own.
    Print();
    job.RemoveCaches();
    Print();
  }
}

TEST_F(DamagedBytes, OfLayoutsAndBitmaps) {
  constexpr std::size_t kBitmapHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  for (int round = 0; round < kRounds; ++round) {
    for (const char* layout : {"dialog_jobtype_popup.dij", "details.dij", "dialog_billingcode.dil"}) {
      Files entries = BusyArchive();
      for (auto& [name, bytes] : entries) {
        if (name.ends_with(layout)) bytes = Damage(bytes);
        if (name.ends_with(".bmp")) bytes = Damage(bytes, kBitmapHeaders);
      }
      WriteArchive(entries);
      Print();
    }
  }
}

TEST_F(DamagedBytes, OfTheCaches) {
  const std::vector<std::wstring> folders = job.CacheFolders();
  for (const std::wstring& path :
       {folders[0] + L"stream_filter.dat", folders[0] + L"cfz_index.dat", folders[1] + L"cfz_index.dat"}) {
    const std::string cache = ReadWholeFile(path).value();
    for (int round = 0; round < kRounds / 2; ++round) {
      Overwrite(path, Damage(cache));
      job.ExpectToWork(L"round" + std::to_wstring(round));

      // With a matching checksum the damage is believed.
      std::string forged = Damage(cache.substr(0, cache.size() - sizeof(std::uint32_t)));
      const std::uint32_t crc = ComputeCrc(AsBytes(forged));
      Overwrite(path, forged.append(reinterpret_cast<const char*>(&crc), sizeof crc));
      Print();
    }
    Overwrite(path, cache);
  }
}

TEST_F(DamagedBytes, OfTheStoredJobCode) {
  const std::wstring key = L"SOFTWARE\\QORVA\\JOBCODEv2\\" + job.printer.driver_name;
  const Bytes stored = RegistryUtil::ReadBinary(HKEY_CURRENT_USER, key, job.printer.directory_name).value();
  const Bytes plain = job.host.protector.Unprotect(stored);
  const auto damage = [this](ByteView bytes) { return ToBytes(Damage(std::string(AsText(bytes)))); };
  for (int round = 0; round < kRounds; ++round) {
    // The protector refuses what was damaged after it, so most rounds go below it.
    const Bytes damaged = round % 4 ? job.host.protector.Protect(damage(plain)) : damage(stored);
    RegistryUtil::WriteBinary(HKEY_CURRENT_USER, key, job.printer.directory_name, damaged);
    job.ExpectToWork(L"new");
  }
}

}  // namespace
}  // namespace vasko
