// Puts together what the screens of a print job share.
#include "tests/support/dialog_fixture.h"

#include "common/system/module_instance.h"
#include "common/util/unique_handle.h"
#include "container/dil_loader.h"
#include "gui/dialog_units.h"
#include "screen/builders/component_factories.h"

namespace vasko {

struct ScreenTest::Job {
  Job(TestHost& host, const TestStorage::Files& files)
      : storage(files),
        repository(std::make_shared<DIContainerRepository>(storage.Get(), L"gui/layout")),
        string_values(std::make_shared<StringFeatureValues>(&host.databases)) {
    repository->AddLoader(std::make_shared<DilLoader>(storage.Get(), GetModuleInstance(), &host.printer,
                                                      &host.lock, &host.databases));
    RegisterComponentFactories(*repository);
  }

  const UniqueModule rich_edit{LoadLibraryW(L"msftedit.dll")};
  TestStorage storage;
  const std::shared_ptr<DIContainerRepository> repository;
  const std::shared_ptr<StringFeatureValues> string_values;
  const std::shared_ptr<ComponentSet> component_set = std::make_shared<ComponentSet>();
};

ScreenTest::~ScreenTest() {
  if (dialog) dialog->Destroy();
  const std::weak_ptr<Screen> last = std::exchange(dialog, nullptr);
  EXPECT_TRUE(last.expired()) << "Something keeps the closed dialog alive";
}

void ScreenTest::AddFile(const std::string& path, const std::string& content) {
  ASSERT_FALSE(job_) << path << " comes after the job has started";
  files_[path] = content;
}

void ScreenTest::AddLayout(const std::string& name, const std::string& json) {
  AddFile("gui/layout/" + name + ".dij", json);
}

void ScreenTest::AddDialog(const std::string& name, const std::string& modules, const std::string& params) {
  AddLayout(name,
            R"({"type": "Screen::Dialog", "params": {)" + params + R"(}, "modules": [)" + modules + "]}");
}

ScreenTest::Job& ScreenTest::GetJob() {
  if (!job_) job_ = std::make_shared<Job>(host, files_);
  return *job_;
}

ScreenParams ScreenTest::JobParams() {
  const Job& job = GetJob();
  return {.driver = &host.printer,
          .databases = &host.databases,
          .host_lock = &host.lock,
          .repository = job.repository,
          .string_values = job.string_values,
          .shared_component_set = job.component_set,
          .local_storage = job.storage.Get(),
          .right_to_left = right_to_left};
}

LocalStorage& ScreenTest::Storage() { return *GetJob().storage.Get(); }

DIContainerRepository& ScreenTest::Repository() { return *GetJob().repository; }

void ScreenTest::MakeDialog(const std::wstring& name) {
  if (dialog) dialog->Destroy();
  dialog = std::make_shared<TestDialog>(name, JobParams(), owner);
}

bool ScreenTest::RunDialog(const std::wstring& name, const DialogSteps& steps) {
  MakeDialog(name);
  WithModalDialog([this] { dialog->DoModal(); }, steps);
  return dialog->IsAccepted();
}

HWND ScreenTest::OpenModeless(const std::wstring& name) {
  MakeDialog(name);
  dialog->Create();
  PumpMessages(dialog->GetHwnd());
  return dialog->GetHwnd();
}

std::vector<int> LayoutPlace(int x, int y, int width, int height) {
  const ComponentGeometry pixels = DialogUnits::ToPixels({x, y, width, height});
  return {pixels.x, pixels.y, pixels.width, pixels.height};
}

}  // namespace vasko
