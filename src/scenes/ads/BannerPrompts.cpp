// The buttons that hide a banner, their question and their tutorial.

#include "engine/platform/StandInAdNetwork.h"
#include "game/ads/WhileAdvertsOn.h"
#include "game/ads/banners/DoAutoBannerToturial.h"
#include "game/ads/banners/HideBannerHandler.h"
#include "scenes/ads/AdvertScreens.h"

namespace scenes {
namespace {

using Handler = HideBannerHandler;

/// Canvas units for each of the handler's.
constexpr float kScale = StandInAdNetwork::kPoint / Handler::kUnitsPerPoint;
// By then the run's first banner has been asked for, so none turns up behind the tutorial.
constexpr float kTutorialDelay = 6;

/// Pinned to the top of the screen, in the handler's units.
Widget& AddBannerArea(Node& canvas, std::string name, Anchor anchor) {
    // The area starts hidden, and its scale lets whatever is placed inside be measured in the
    // handler's units. A child that wants canvas units has to undo that scale itself.
    Widget& area = Widget::Create(canvas, std::move(name)).At(anchor).Hidden();
    area.GetNode().SetLocalScale(kScale);
    return area;
}

BannerPrompts AddHideButtons(Node& canvas, Anchor anchor) {
    Widget& container = AddBannerArea(canvas, "BannerButtons", anchor);
    auto& controller = container.GetNode().Add<HideBannerBtnController>();
    // The offset is divided by kScale because the container multiplies it again: -2 / kScale *
    // kScale leaves 2 canvas units. The row's own scale of 1 / kScale does the same for the
    // buttons, so their 44 stays 44 on the canvas.
    Widget& row = kit::Row(container, 4).At(Anchor::TopRight, Vec2(-2, -1) / kScale);
    row.GetNode().SetLocalScale(1 / kScale);
    // Both buttons call the controller on their own container, so each set of buttons works apart
    // from the other.
    const auto add = [&](const char* icon, const char* name, void (HideBannerBtnController::*press)()) {
        Button& button = kit::IconButton(row, icon, Theme::kGlass).Named(name).SetLook(Button::Look::Flat);
        button.Size(44, 44).Rounded(BoxStyle::kPill).OnClick(controller, press);
    };
    add("menu", "BannerOptions", &HideBannerBtnController::OpenPrompt);
    add("close", "HideBanner", &HideBannerBtnController::HideBannerBtn);
    return {.BtnContainer = container};
}

void BuildTutorial(Handler& handler) {
    Canvas& canvas = AdvertCanvas(handler.GetNode(), "BannerTutorial", AdvertLayer::BannerTutorial);
    Widget& lesson = kit::Group(canvas, "Lesson");
    kit::Dim(lesson);
    // The arrow is anchored at the middle of the top edge, so half the banner's width takes it to
    // the right end and 24 brings it back in. A banner 400 canvas units wide would put it at 200 -
    // 24 = 176.
    kit::Icon(lesson, "arrow_up", 44, Theme::kGold)
        .At(Anchor::Top, {Handler::kTutorialBannerSize.x * kScale / 2 - 24, -54});
    Image& panel = kit::Panel(lesson).Width(520).At(Anchor::Top, {0, -108});
    kit::Text(panel, "Is a banner in the way?", kit::kTitle);
    kit::Text(panel, "Press its cross to hide it for a minute. You will see one advert in exchange.", kit::kParagraph);
    Button& confirm = kit::PrimaryButton(panel, "Got it", "check").OnClick(handler, &Handler::TutorialComplete);
    handler.TutorialConfirm = confirm;
    // The confirm button doubles as the close button, so cancelling with the pad also completes
    // the tutorial.
    handler.TutorialBanner = Covering(lesson, &confirm);

    // The dummy is a sibling of the lesson and hidden on its own account. Covering does not reach
    // it, which is why the handler holds it in a separate field.
    Widget& dummy = AddBannerArea(canvas, "DummyBanner", Anchor::Top);
    dummy.SetSizeDelta(Handler::kTutorialBannerSize);
    Image& plate = kit::Box(dummy, Theme::kCoral, 24).Fill().AsRow(20, {36, 0}).AlignItems(Align::Center);
    kit::Icon(plate, "tag", 60, kWhite);
    kit::Text(plate, "A banner", {.size = 48, .bold = true});
    handler.ToturialBannerImage = dummy;
}

void BuildQuestion(Handler& handler) {
    Canvas& canvas = AdvertCanvas(handler.GetNode(), "HideBannerPrompt", AdvertLayer::Prompt);
    const kit::WindowParts window = kit::Window(canvas, "Hide the banner?", {600, 0}, "eye");
    // The capture refers to the widget itself and not to the local WindowParts, which is gone by
    // the time of a click. Closing only hides the question, so no advert is asked for.
    window.close.OnClick([&root = window.root] { root.SetActive(false); });
    kit::Text(window.body, "It stays away for a minute. Which advert would you like in exchange?", kit::kParagraph);
    Widget& buttons = kit::Row(window.body);
    // The last argument goes to HideBanner on a click: false asks for the short advert, true for
    // the video.
    kit::SecondaryButton(buttons, "A short one", "monitor").Flex().OnClick(handler, &Handler::HideBanner, false);
    kit::PrimaryButton(buttons, "A video", "video").Flex().OnClick(handler, &Handler::HideBanner, true);
    handler.HideBannerPrompt = Covering(window.root, &window.close);
}

}  // namespace

void BuildBannerHiding(Node& kit) {
    Node& node = kit.AddChild("BannerHiding");
    auto& handler = node.Add<Handler>();
    Canvas& buttons = AdvertCanvas(node, "HideButtons", AdvertLayer::HideButtons);
    // There is one set of buttons for a banner at the middle of the top edge and one for the top
    // right corner. Both start hidden.
    handler.bannerContainers = {AddHideButtons(buttons, Anchor::Top), AddHideButtons(buttons, Anchor::TopRight)};
    BuildTutorial(handler);
    BuildQuestion(handler);

    // The trigger has a node of its own so that WhileAdvertsOn, which sits on the parent, can
    // switch it without switching itself or the handler.
    Node& trigger = node.AddChild("TutorialTrigger");
    node.Add<WhileAdvertsOn>(trigger);
    trigger.Add<DoAutoBannerToturial>().Delay = kTutorialDelay;
}

}  // namespace scenes
