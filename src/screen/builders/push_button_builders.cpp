// "Gui::PushButton::...": a dialog's standard buttons, Restore Defaults, and the button that has only
// actions.
#include "gui/command_chain.h"
#include "gui/components/image_push_button_component.h"
#include "gui/coordinators/command_invoker.h"
#include "gui/coordinators/no_value_item_coordinator.h"
#include "model/screen_model.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/builders/element_icons.h"
#include "screen/dialog.h"

namespace vasko {
namespace {

// Calls an operation of a screen that can fail, and then ends the chain of commands.
class ScreenCallArgs : public CommandArgs {
 public:
  using Member = bool (Screen::*)();

  explicit ScreenCallArgs(Member member) : member_(member) {}

  // False for a null member, a null target or an operation that reports failure. The cast from
  // void is unchecked, so the target must have been stored as a pointer to Screen, not to a class
  // derived from it.
  bool Invoke(const std::shared_ptr<void>& target) override {
    return member_ && target && (static_cast<Screen*>(target.get())->*member_)();
  }

 private:
  const Member member_;
};

// Taking the screen as a Screen pointer is what makes the cast in ScreenCallArgs::Invoke valid.
std::shared_ptr<Command> MakeScreenCallCommand(const std::shared_ptr<Screen>& screen,
                                               ScreenCallArgs::Member member) {
  return std::make_shared<ScreenCommand>(screen, std::make_shared<ScreenCallArgs>(member));
}

// Null both when the element has no screen and when its screen is not a dialog, for example a
// sub-screen.
std::shared_ptr<Screen::Dialog> DialogOf(const Element& element) {
  return std::dynamic_pointer_cast<Screen::Dialog>(element.screen);
}

// Fixes how a button is put together and leaves two choices to the subclasses: the command behind
// a click and the balloon mode. The control id and the style come through the constructor.
class PushButtonBuilder : public ElementBuilder {
 protected:
  enum class BalloonMode { Automatic, Manual, None };

  explicit PushButtonBuilder(WORD control_id = GuiComponent::kIdFromPool, DWORD style = BS_PUSHBUTTON)
      : control_id_(control_id), style_(style) {}

 private:
  // What a click does. Null when the screen can have no such button.
  virtual std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) = 0;
  virtual BalloonMode GetBalloonMode(const Params&) const { return BalloonMode::None; }

  // The invoker comes first because a null one means that this screen gets no such button, and
  // then no frame or control is created.
  ProductPtr BuildElement(const Element& element) final {
    const auto invoker = Keep(MakeInvoker(element));
    if (!invoker) return nullptr;
    const auto geometry = ReadGeometry(element.params, {.height = kStandardHeight, .style = style_});
    const auto frame = MakeElementFrame(element);
    frame->AddChild(MakeButton(element, geometry, invoker));
    AddBalloon(element, geometry, frame);
    // With a null chain the invoker stays with the command from MakeInvoker.
    if (const auto actions = MakeCommandChain(element.params.ArrayOrEmpty(L"actions"))) {
      invoker->SetCommand(actions);
    }
    frame->AddChild(MakeElementIcon(*this, element));
    return frame;
  }

  std::shared_ptr<GuiComponent> MakeButton(const Element& element, const ComponentGeometry& geometry,
                                           const std::shared_ptr<CommandInvoker>& invoker) const {
    const std::wstring image_name = element.params.GetString(L"image_name");
    if (image_name.empty()) {
      return PushButtonComponent::Create(element.name, geometry, element.site, invoker, control_id_);
    }
    return ImagePushButtonComponent::Create(element.name, geometry, element.site, invoker, image_name,
                                            control_id_);
  }

  void AddBalloon(const Element& element, const ComponentGeometry& geometry,
                  const std::shared_ptr<GuiContainer>& frame) {
    const BalloonMode mode = GetBalloonMode(element.params);
    if (mode == BalloonMode::Manual) {
      // Centres the balloon on the actual height of the button: a height of 25 gives (25 - 17) / 2
      // = 4. For a button lower than the balloon the offset is negative, as in (14 - 17) / 2 = -1,
      // rounded towards zero.
      const int centred = (geometry.height - kBalloonSize) / 2;
      frame->AddChild(AttachElementBalloon(*this, element, geometry, centred, false));
    } else if (mode == BalloonMode::Automatic && element.model && element.model->GetFeature(element.name)) {
      // A button that is named after a feature follows its state.
      const auto coordinator =
          Keep(NoValueItemCoordinator::Create(element.name, element.model, element.site.parent_window));
      // Passing false leaves the balloon's visibility to the state of the frame: it shows while
      // the frame is disabled.
      frame->AddChild(AttachElementBalloon(*this, element, geometry, kRowBalloonOffset, false));
      if (coordinator) coordinator->SetWholeGui(frame);
    }
  }

  const WORD control_id_;
  const DWORD style_;
};

class OkPushButtonBuilder : public PushButtonBuilder {
 public:
  OkPushButtonBuilder() : PushButtonBuilder(IDOK, BS_DEFPUSHBUTTON) {}

 private:
  // The command names Screen::OnOk, but the call is virtual and so reaches the override in the
  // dialog, which returns false when the dialog stays open.
  std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) override {
    if (!DialogOf(element)) return nullptr;
    return CommandInvoker::Create(element.name, element.model,
                                  MakeScreenCallCommand(element.screen, &Screen::OnOk));
  }
};

// The dialog takes IDCANCEL for a request to close, and runs the command as its listener.
class CancelPushButtonBuilder : public PushButtonBuilder {
 public:
  // The id does the closing: Screen::Dialog::OnMessage answers IDCANCEL with WM_CLOSE, which runs
  // the listener and then OnCancel. OnCancelCommand itself is empty.
  CancelPushButtonBuilder() : PushButtonBuilder(IDCANCEL) {}

 private:
  std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) override {
    const auto dialog = DialogOf(element);
    if (!dialog) return nullptr;
    const auto command = MakeCommand(dialog, &Screen::Dialog::OnCancelCommand);
    // The button and the dialog share one command object. The dialog holds a single listener, so a
    // second Cancel button in the same layout would replace the first one's.
    dialog->SetListener(command);
    return CommandInvoker::Create(element.name, element.model, command);
  }
};

class HelpPushButtonBuilder : public PushButtonBuilder {
 public:
  HelpPushButtonBuilder() : PushButtonBuilder(IDHELP) {}

 private:
  std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) override {
    const auto dialog = DialogOf(element);
    if (!dialog) return nullptr;
    return CommandInvoker::Create(element.name, element.model, MakeCommand(dialog, &Screen::ShowHelp));
  }
};

// Needs a screen but not a dialog, so the button also works in a sub-screen.
class RestoreDefaultsPushButtonBuilder : public PushButtonBuilder {
  std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) override {
    if (!element.screen) return nullptr;
    return CommandInvoker::Create(element.name, element.model,
                                  MakeCommand(element.screen, &Screen::ResetModel));
  }
};

// Starts with a null command, so what a click does comes from the layout's "actions" alone. It is
// also the one button here that can be built without a screen.
class PurePushButtonBuilder : public PushButtonBuilder {
  std::shared_ptr<CommandInvoker> MakeInvoker(const Element& element) override {
    return CommandInvoker::Create(element.name, element.model, nullptr);
  }

  // Any value other than "manual" and "none" means automatic, and AddBalloon then adds a balloon
  // only if the model has a feature of the element's name.
  BalloonMode GetBalloonMode(const Params& params) const override {
    const std::wstring mode = params.GetString(L"balloon_mode");
    if (mode == L"manual") return BalloonMode::Manual;
    return mode == L"none" ? BalloonMode::None : BalloonMode::Automatic;
  }
};

}  // namespace

const ComponentFactory kCancelButtonFactory = MakeBuilder<CancelPushButtonBuilder>;
const ComponentFactory kHelpButtonFactory = MakeBuilder<HelpPushButtonBuilder>;
const ComponentFactory kOkButtonFactory = MakeBuilder<OkPushButtonBuilder>;
const ComponentFactory kPureButtonFactory = MakeBuilder<PurePushButtonBuilder>;
const ComponentFactory kRestoreDefaultsButtonFactory = MakeBuilder<RestoreDefaultsPushButtonBuilder>;

}  // namespace vasko
