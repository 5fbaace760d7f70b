// Dialogs as windows, and what OK and Cancel do to the values and the local storage.
#include "screen/dialog.h"

#include "common/util/guards.h"
#include "gui/command.h"
#include "screen/screen_context.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

// The least that can be attached as a sub-screen: a model and a validator, and no windows.
class Pane : public Screen {
 public:
  Pane(const ScreenParams& params, HWND window) : Screen(L"pane", params, L"Screen::SubScreen") {
    id_pool_ = std::make_shared<ControlIdPool>();
    window_ = window;
  }

  InputValidator& Build() {
    OnInitScreen(window_);
    return *validator_;
  }

  int cancels = 0;

 private:
  std::wstring GetScreenKind() const override { return kSubScreenKind; }
  bool OnMessage(HWND, UINT, WPARAM, LPARAM, LRESULT*) override { return false; }
  bool OnOk() override { return true; }
  void OnCancel() override { ++cancels; }
  void Close() override {}
};

class ChangeCounter : public Coordinator {
 public:
  explicit ChangeCounter(std::shared_ptr<ScreenModel> model) : Coordinator(L"", std::move(model), nullptr) {}

  std::wstring GetClassName() const override { return L"ChangeCounter"; }
  void OnModelChanged() override { ++changes; }

  int changes = 0;
};

// Notes what an element is given. Meanwhile it asks the dialog to cancel, which must go unheard while the
// dialog is built.
struct Probe : ComponentBuilder {
  void Build(const std::wstring& /*name*/, const Params& params) override {
    context = params.GetObject<ScreenContext>(L"context", L"ScreenContext");
    screen = params.GetObject<Screen>(L"screen", L"Screen::Dialog");
    application = params.GetObject<Application>(L"application", L"Application");
    if (context) SendMessageW(context->GetWindow(), WM_COMMAND, IDCANCEL, 0);
  }

  static inline std::shared_ptr<ScreenContext> context;
  static inline std::weak_ptr<Screen> screen;
  static inline std::shared_ptr<Application> application;
};

class DialogTest : public ScreenTest {
 protected:
  DialogTest() {
    host.caps.Load(R"({"sides": {"type": "pickone", "options": ["one", "two"]},
                       "pin": {"type": "string", "min": 4, "max": 8, "required": true, "value": "1234"},
                       "empty": {"type": "string", "min": 1, "max": 8, "required": true}})");
    AddDialog("main", R"({"type": "Gui::StaticText", "name": "hello", "params": {"width": 80}})");
  }

  void ChangeEverything() {
    dialog->Model()->RegisterFeature(L"sides", false);
    dialog->Model()->RegisterFeature(L"pin", true);
    dialog->Model()->SetFeatureValue(L"sides", L"two", true);
    dialog->Model()->SetFeatureValue(L"pin", L"5678", true);
    Note() = "changed";
  }
  Json::Value& Note() { return Storage().TemporaryDocument()["note"]; }
};

bool HasExStyle(HWND window, DWORD style) { return GetWindowLongW(window, GWL_EXSTYLE) & style; }

void ExpectCentredOn(HWND reference, HWND window) {
  const std::vector<int> outer = PlaceOf(reference, nullptr);
  const std::vector<int> own = PlaceOf(window, nullptr);
  EXPECT_EQ(own[0], (2 * outer[0] + outer[2] - own[2]) / 2);
  EXPECT_EQ(own[1], (2 * outer[1] + outer[3] - own[3]) / 2);
}

TEST_F(DialogTest, OkCommitsAndTellsTheOtherScreensOnlyThen) {
  const ScreenParams job = JobParams();
  const auto other = std::make_shared<ChangeCounter>(
      ScreenModel::Create(job.databases, nullptr, job.string_values.lock(), job.shared_component_set.lock()));
  other->Register();

  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    ChangeEverything();
    EXPECT_EQ(HostValue(L"pin"), L"1234");
    EXPECT_EQ(other->changes, 0);
    EXPECT_TRUE(dialog->OnOk());
    // A close that was already under way takes nothing back.
    SendMessageW(window, WM_CLOSE, 0, 0);
  }));
  EXPECT_EQ(HostValue(L"sides"), L"two");
  EXPECT_EQ(HostValue(L"pin"), L"5678");
  EXPECT_EQ(Note(), "changed");
  EXPECT_EQ(other->changes, 1);
}

TEST_F(DialogTest, EveryWayToCancelPutsEverythingBackInRunAfterRun) {
  const DialogSteps ways[] = {[](HWND window) { PressKey(window, VK_ESCAPE); },
                              [](HWND window) { SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); },
                              [&](HWND) { dialog->Close(); }};
  Note() = "before";
  MakeDialog(L"main");
  for (const DialogSteps& cancel : ways) {
    WithModalDialog([&] { dialog->DoModal(); },
                    [&](HWND window) {
                      EXPECT_EQ(TextsOf(FindControls(window)), Texts{L"hello"});
                      ChangeEverything();
                      cancel(window);
                      EXPECT_FALSE(IsOpen(window));
                      PumpMessages(window);
                    });
    EXPECT_FALSE(dialog->IsAccepted());
    EXPECT_EQ(HostValue(L"sides"), L"one");
    EXPECT_EQ(HostValue(L"pin"), L"1234");
    EXPECT_EQ(Note(), "before");
  }
}

TEST_F(DialogTest, ASecondDialogGetsItsOwnComponentsFromTheCachedLayout) {
  std::weak_ptr<Screen> previous;
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
      EXPECT_TRUE(previous.expired());
      EXPECT_EQ(dialog->GetComponentNameAt(FindControl(window, L"Static")), L"hello");
      dialog->DoModal();  // does nothing during a run
      dialog->OnOk();
    }));
    previous = dialog;
  }
}

TEST_F(DialogTest, ItsElementsReachItsPartsOnlyWhileItLives) {
  AddDialog("probed", R"({"type": "Test::Probe", "name": "probe"})");
  Repository().RegisterFactory(L"Test::Probe", MakeBuilder<Probe>);
  // The application holds the screen.
  const ScopeExit forget([] {
    Probe::context.reset();
    Probe::application.reset();
  });
  const HWND window = OpenModeless(L"probed");
  ASSERT_TRUE(Probe::context && Probe::application);
  EXPECT_EQ(Probe::screen.lock(), dialog);
  EXPECT_EQ(Probe::application->context, Probe::context);
  Texts names;
  for (const NamedObject& object : Probe::application->objects) names.push_back(object.name);
  EXPECT_EQ(names, (Texts{L"screen", L"context"}));
  const ScreenContext& context = *Probe::context;
  EXPECT_EQ(context.GetWindow(), window);
  EXPECT_EQ(context.GetInputValidator().get(), dialog->Validator());
  EXPECT_EQ(context.GetScreenModel().get(), dialog->Model());
  // Not cancelled while it was built.
  EXPECT_TRUE(dialog->OnOk());

  dialog->Destroy();
  EXPECT_EQ(context.GetInputValidator(), nullptr);
  EXPECT_EQ(context.GetScreenModel(), nullptr);
  EXPECT_EQ(context.GetDatabases(), &host.databases);
}

TEST_F(DialogTest, ASecondInitialisationBuildsNothingAndTakesNoSecondSnapshot) {
  Note() = "before";
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    const ScreenModel* model = dialog->Model();
    Note() = "between";
    SendMessageW(window, WM_INITDIALOG, 0, 0);
    EXPECT_EQ(dialog->Model(), model);
    EXPECT_EQ(TextsOf(FindControls(window)), Texts{L"hello"});
    PressKey(window, VK_ESCAPE);
  }));
  EXPECT_EQ(Note(), "before");
}

TEST_F(DialogTest, TheListenerRunsBeforeTheDialogIsCancelled) {
  struct Listener {
    void Run() { was_open.push_back(IsOpen(window)); }
    HWND window;
    std::vector<bool> was_open;
  };
  const auto listener = std::make_shared<Listener>();
  RunDialog(L"main", [&](HWND window) {
    listener->window = window;
    dialog->SetListener(MakeCommand(listener, &Listener::Run));
    PressKey(window, VK_ESCAPE);
  });
  EXPECT_EQ(listener->was_open, std::vector{true});
}

TEST_F(DialogTest, OkValidatesTheSubScreenAndCancelReachesIt) {
  std::shared_ptr<Pane> pane;
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    pane = std::make_shared<Pane>(JobParams(), window);
    dialog->AttachSubScreen(pane);
    pane->Build().AddFeature(L"empty");
    EXPECT_FALSE(dialog->OnOk());
    EXPECT_EQ(boxes.shown.size(), 1u);
  }));
  EXPECT_EQ(pane->cancels, 1);
}

TEST_F(DialogTest, HasTheCaptionAndTheSizeOfItsLayout) {
  host.wordings.texts[L"main"] = L"User Code";
  AddDialog("plain", "", R"("context_help": false, "width": "wide")");
  const struct {
    const wchar_t *layout, *caption;
    int width, height;
    bool context_help;
  } cases[] = {{L"main", L"User Code", 400, 300, true}, {L"plain", L"plain", 100, 100, false}};
  for (const auto& c : cases) {
    RunDialog(c.layout, [&](HWND window) {
      RECT client;
      GetClientRect(window, &client);
      EXPECT_EQ((std::vector<int>{0, 0, client.right, client.bottom}), LayoutPlace(0, 0, c.width, c.height));
      EXPECT_EQ(TextOf(window), c.caption);
      EXPECT_EQ(HasExStyle(window, WS_EX_CONTEXTHELP), c.context_help);
    });
  }
}

TEST_F(DialogTest, IsPlacedAndMirroredAsTheHostAsks) {
  const HWND application = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 30, 50, 601, 451,
                                           nullptr, nullptr, nullptr, nullptr);
  const HWND desktop = GetDesktopWindow();
  const struct {
    HWND owner;
    DWORD options;
    bool right_to_left;
    HWND centred_on;
    bool topmost, mirrored;
  } cases[] = {{nullptr, 0, false, desktop, false, false},
               {application, 0, true, application, false, true},
               {application, UIOptions::kCenterOnDesktop, false, desktop, false, false},
               {application, UIOptions::kTopmost, true, application, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    owner = c.owner;
    host.ui_options.flags = c.options;
    right_to_left = c.right_to_left;
    RunDialog(L"main", [&](HWND window) {
      ExpectCentredOn(c.centred_on, window);
      EXPECT_EQ(HasExStyle(window, WS_EX_TOPMOST), c.topmost);
      EXPECT_EQ(HasExStyle(FindControl(window, L"Static"), WS_EX_LAYOUTRTL), c.mirrored);
    });
  }
  DestroyWindow(application);
}

TEST_F(DialogTest, ALayoutWithoutARootGivesAnEmptyDialogThatOkCloses) {
  AddLayout("broken", "{\"type\": ");
  AddDialog("usurped", R"({"type": "Gui::Line", "params": {"length": 50}})");
  for (const std::wstring layout : {L"missing", L"usurped", L"broken"}) {
    EXPECT_TRUE(RunDialog(layout, [&](HWND window) {
      EXPECT_EQ(boxes.shown.size(), layout == L"broken");
      EXPECT_EQ(TextOf(window), layout);
      EXPECT_TRUE(FindControls(window).empty());
      dialog->OnOk();
    }));
  }
  EXPECT_EQ(boxes.shown.at(0).caption, L"JSON Syntax Error");
}

TEST_F(DialogTest, ADialogThatFailedToBuildCanOnlyBeCancelledAndLeavesOtherSnapshotsAlone) {
  Storage().PushState();
  Note() = "of the dialog below";
  host.FailIn("GetWording", ProcessorFault);
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    EXPECT_TRUE(FindControls(window).empty());
    EXPECT_FALSE(dialog->OnOk());
  }));
  EXPECT_EQ(Note(), "of the dialog below");
}

TEST_F(DialogTest, AHostThatFailsIsNeitherAcceptedNorKeepsTheDialogOpen) {
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    ChangeEverything();
    host.FailIn("SetMultiple", RaiseStructuredException);
    EXPECT_ANY_THROW(dialog->OnOk());
    EXPECT_TRUE(IsOpen(window));
  }));
}

TEST_F(DialogTest, CanBeClosedWhenTheLayoutsAreGone) {
  ScreenParams params = JobParams();
  params.repository.reset();
  dialog = std::make_shared<TestDialog>(L"main", params, nullptr);
  WithModalDialog([&] { dialog->DoModal(); },
                  [](HWND window) {
                    PressKey(window, VK_ESCAPE);
                    EXPECT_FALSE(IsOpen(window));
                  });
}

TEST_F(DialogTest, AModelessDialogLastsUntilItIsDestroyedAndLeavesNoSnapshot) {
  Note() = "before";
  Storage().PushState();
  Note() = "between";
  const HWND window = OpenModeless(L"main");
  EXPECT_TRUE(IsOpen(window));
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_SYSMENU);
  EXPECT_EQ(TextsOf(FindControls(window)), Texts{L"hello"});

  dialog->Destroy();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(dialog->Model(), nullptr);
  Storage().RestoreState();
  EXPECT_EQ(Note(), "before");
}

TEST_F(DialogTest, QueuedRectanglesAreInvalidatedAfterTheNextMessageOutsidePainting) {
  const HWND window = OpenModeless(L"main");
  const RECT plain = {100, 100, 110, 110};
  const RECT erased = {200, 200, 220, 220};
  Screen::AddInvalidRect(window, erased, true);
  Screen::AddInvalidRect(window, plain, false);
  SendMessageW(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(WindowDc(window).Get()), 0);
  RECT pending;
  EXPECT_FALSE(GetUpdateRect(window, &pending, FALSE));

  SendMessageW(window, WM_NULL, 0, 0);
  // The plain one has been painted already.
  GetUpdateRect(window, &pending, FALSE);
  EXPECT_TRUE(EqualRect(&pending, &erased));
}

TEST_F(DialogTest, ResetsItsFeaturesAndStaysDisabled) {
  const HWND window = OpenModeless(L"main");
  ChangeEverything();
  dialog->ResetModel();
  EXPECT_EQ(HostValue(L"sides"), L"one");

  const auto observer = std::make_shared<ChangeCounter>(dialog->Model()->shared_from_this());
  observer->Register();
  dialog->UpdateViews();
  dialog->DisableAll();
  dialog->UpdateViews();
  EXPECT_EQ(observer->changes, 1);
  EXPECT_FALSE(IsWindowEnabled(FindControl(window, L"Static")));
}

}  // namespace
}  // namespace vasko
