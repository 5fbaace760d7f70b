// Which file of a real archive becomes a layout, and how often it is read.
#include "container/di_container_repository.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "container/dij_loader.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

struct Caption : DIProduct {
  explicit Caption(std::wstring caption) : text(std::move(caption)) {}
  std::wstring text;
};

class CaptionBuilder : public ComponentBuilder {
  void Build(const std::wstring&, const Params& params) override {
    SetProduct(std::make_shared<Caption>(params.GetString(L"text")));
  }
};

// Notes what it is asked for, and fails as the layout's name says.
struct RecordingLoader : DILoader {
  bool LoadText(DIContainerImpl&, const std::wstring&, const std::string&) override { return false; }
  bool LoadFile(DIContainerImpl&, const std::wstring& folder, const std::wstring& name) override {
    loads += folder + L"/" + name + L";";
    if (name == L"throws") throw std::runtime_error("broken");
    return name != L"fails";
  }
  std::wstring Extension() const override { return L"dil"; }

  std::wstring loads;
};

class Repository : public testing::Test {
 protected:
  Repository() {
    repository_.AddLoader(scripts_);
    repository_.AddLoader(std::make_shared<RecordingLoader>());
    repository_.RegisterFactory(L"Caption", MakeBuilder<CaptionBuilder>);
  }

  TestStorage storage_{{{"gui/layout/both.dij", R"({"type": "Caption", "params": {"text": "json"}})"},
                        {"gui/layout/both.dil", "--"},
                        {"gui/layout/broken.dij", "{\"type\": }"},
                        {"gui/layout/script.dil", "--"},
                        {"gui/layout/fails.dil", "--"},
                        {"gui/layout/throws.dil", "--"}}};
  std::shared_ptr<RecordingLoader> scripts_ = std::make_shared<RecordingLoader>();
  DIContainerRepository repository_{storage_.Get(), L"gui/layout"};
};

TEST_F(Repository, PrefersJsonToAScript) {
  const auto container = repository_.GetContainer(L"both");
  ASSERT_TRUE(container);
  EXPECT_EQ(container->Get<Caption>(L"both")->text, L"json");
  EXPECT_EQ(scripts_->loads, L"");
}

TEST_F(Repository, KeepsWhatLoadedAndRetriesWhatFailed) {
  MessageBoxes boxes;
  const auto container = repository_.GetContainer(L"script");
  ASSERT_TRUE(container);
  EXPECT_EQ(repository_.GetContainer(L"script"), container);
  for (const wchar_t* name : {L"fails", L"missing", L"throws", L"fails"}) {
    EXPECT_FALSE(repository_.GetContainer(name)) << name;
  }
  EXPECT_EQ(scripts_->loads, L"gui/layout/script;gui/layout/fails;gui/layout/throws;gui/layout/fails;");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Repository, NeverReadsAJsonLayoutOfTheUser) {
  storage_.PutUserFile(L"gui\\layout\\script.dij", R"({"type": "Caption"})");
  EXPECT_FALSE(repository_.GetContainer(L"script"));
  EXPECT_EQ(scripts_->loads, L"");
}

TEST_F(Repository, BrokenJsonIsShownAndGivesNoLayout) {
  MessageBoxes boxes;
  EXPECT_FALSE(repository_.GetContainer(L"broken"));
  DIContainerImpl container(std::make_shared<ComponentFactoryRegistry>());
  EXPECT_FALSE(DijLoader(storage_.Get()).LoadText(container, L"caf\u00e9", "{"));

  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[1].text.starts_with(L"caf\u00e9\n\n* Line 1")) << boxes.shown[1].text;
  for (const auto& box : boxes.shown) {
    EXPECT_EQ(box.caption, L"JSON Syntax Error");
    EXPECT_EQ(box.type, UINT{MB_OK | MB_ICONWARNING | MB_TOPMOST});
  }
}

}  // namespace
}  // namespace vasko
